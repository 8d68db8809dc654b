        struct LevelIdentifier;
