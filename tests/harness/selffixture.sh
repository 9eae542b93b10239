echo from the fixture
