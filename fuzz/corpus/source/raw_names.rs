#[derive(Morv)]
#[morv(display = "{r#type} {}", r#type, r#match)]
pub struct r#Struct {
    pub r#type: u8,
    r#match: Option<r#Struct>,
}
