    pub struct thread_background_policy {
        pub priority: integer_t,
    }
