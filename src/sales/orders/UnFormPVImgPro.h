#pragma once
// "Produto": a product's picture (pro.proarqfoto), shown modally from the order screens (F11). A product without a
// picture, or a picture that cannot be read, is told as a warning and no window stays open.

#include "framework/widgets/UnBase.h"

namespace tavoren {

class TFrameImgPro;

class TFormPVImgPro : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPVImgPro(QWidget* parent = nullptr);

    // Shows the product's picture modally, or the warning; false when nothing was shown.
    bool MostrarImagem(int Produto);

    TFrameImgPro* FrameImgPro1 = nullptr;
};

} // namespace tavoren
