    struct MonthVisitor;
