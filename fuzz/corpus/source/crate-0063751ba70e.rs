    pub struct GeStack {
        pub stack: [u32; 8],
    }
