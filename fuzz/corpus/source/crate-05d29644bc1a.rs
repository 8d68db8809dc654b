    pub struct lgrp_affinity_args {
        pub idtype: ::idtype_t,
        pub id: ::id_t,
        pub lgrp: ::lgrp_id_t,
        pub aff: ::lgrp_affinity_t,
    }
