import Vantry

// A dropdown for one choice, or none yet. Wire its `dropdown`.
DropdownBox {
    id: box

    dropdown: DropdownWithTitle {
        m_Template: box.list
        m_ItemTemplate: box.row
        m_CaptionText: box.label
        m_CaptionImage: box.image
    }
}
