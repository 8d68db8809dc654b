        struct Mt;
