#pragma once
// "Livro Eletrônico" (TFormLivro_Eletronico, routine "formlivro_eletronico"): the period, finality, nature, folder
// and TARE choice of the electronic fiscal book, and the two manual values of its assessment; "&Gerar" checks the
// period and the folder and writes the book (GerarLivroEletronico), its progress in the memo. The inputs are
// remembered per user under the names the Sintegra screens share. Layout: UnLivro_EletronicoTela.cpp.

#include "UnBaseLivroFiscal.h"

class QCheckBox;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormLivro_Eletronico();

class TFormLivro_Eletronico : public TFormBaseLivroFiscal {
    Q_OBJECT
public:
    explicit TFormLivro_Eletronico(QWidget* parent = nullptr);

    QCheckBox* CBTare = nullptr;

    void tbGerarClick() override;
    // The inputs as a generation takes them.
    TParametrosLivroEletronico Parametros() const;

private:
    void LerEntradas();
};

void InstalarTelaLivroEletronico();

} // namespace tavoren
