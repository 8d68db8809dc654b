pub struct SerializeTupleVariant {
    name: String,
    vec: Vec<Value>,
}
