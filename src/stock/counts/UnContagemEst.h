#pragma once
// "Contagem de Estoque" (TFrmContagemEst, routine "frmcontagemest"): a counter takes count number 1 or 2 of the
// company's open stock count ("&Nova": one conditional update, so one user holds each number), types the
// quantities of the listed products and saves them ("&Gravar": every listed row written with the value shown, the
// last count and the number's release in one transaction, GravarContagemDigitada); without an open count it only
// lists and prints. Layout: UnContagemEstTela.cpp. See docs/stock.md.

#include "UnServicoContagemEstoque.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFrmContagemEst();

class TFrmContagemEst : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmContagemEst(QWidget* parent = nullptr);

    TQuery QueryEst;
    TDataSource DsEst;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGrid1 = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbGravar = nullptr, *tbImprimir = nullptr, *tbSair = nullptr;
    QCheckBox *cbDispVen = nullptr, *cbImprimeEstoque = nullptr, *cbCrescente = nullptr;
    QComboBox *cbContagem = nullptr, *cbOrdem = nullptr;
    QWidget* rgCondicao = nullptr;

    void tbNovoClick();
    void tbGravarClick();
    void tbImprimirClick();
    void tbSairClick();
    // The products of a count (0: every product of the company, for printing).
    void CarregarProdutos(int Contagem);
    // 1 idle, 0 entering.
    int Modo() const { return m_modo; }
    // The count number chosen (1 or 2).
    int Numero() const;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void AtualizarModoTela(int Modo);
    bool Gravar();
    void Liberar();
    int m_modo = 1;
    int m_numeroTomado = 0; // the number this screen holds (0: none)
};

} // namespace tavoren
