#pragma once
// "Livro Eletrônico" (TFormLivro_Eletronico, routine "formlivro_eletronico"): the period, finality, nature, folder
// and TARE choice of the electronic fiscal book, and the two manual values of its assessment; "&Gerar" checks the
// period and the folder and writes the book (GerarLivroEletronico), its progress in the memo. The inputs are
// remembered per user under the names the Sintegra screens share. Layout: UnLivro_EletronicoTela.cpp.

#include "UnLivroEletronico.h"

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormLivro_Eletronico();

class TFormLivro_Eletronico : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLivro_Eletronico(QWidget* parent = nullptr);
    ~TFormLivro_Eletronico() override;

    TConstrutorTela Componentes{this};
    QDateEdit *Dtinicio = nullptr, *Dtfim = nullptr;
    QComboBox *cbOpnfNat = nullptr, *ComboFinalidade = nullptr;
    QLineEdit *EditEspecie = nullptr, *EditCodModeloNF = nullptr, *EditCodModeloNFDev = nullptr,
              *EditLocal = nullptr, *Edit06 = nullptr, *Edit09 = nullptr;
    QCheckBox* CBTare = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QAbstractButton *tbGerar = nullptr, *bbLocal = nullptr;

    void tbGerarClick();
    void tbSairClick();
    void bbLocalClick();
    // The inputs as a generation takes them.
    TParametrosLivroEletronico Parametros() const;
    // The file the last generation wrote ('' none).
    QString UltimoArquivo() const { return m_ultimo; }

    void FormShow() override;

private:
    void LerEntradas();
    void GravarEntradas();
    QString m_ultimo;
};

void InstalarTelaLivroEletronico();

} // namespace tavoren
