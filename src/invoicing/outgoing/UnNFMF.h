#pragma once
// "Manutenção de Notas Fiscais Manifesto": manifest invoices (sales made outside the establishment, CFOP 5104 or
// 6104) typed from forms already printed - number, series, dates, the kind of sale and the products sold - and
// saved through UnGravacaoNFMF.h with their ICMS; deleted whole; never altered. See docs/outgoing-maintenance.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QGroupBox;
class QLineEdit;
class QToolButton;

namespace tavoren {

struct TConfiguracaoManifesto;

class TFormNFMF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNFMF(QWidget* parent = nullptr);
    ~TFormNFMF() override;

    // The manifest data sets: typed here, written by the save.
    TQuery QueryNFMF, QueryNFIMF;
    TDataSource DSNFMF, DSNFIMF;
    TConstrutorTela Componentes{this};

    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                *tbBuscar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr, *bbPro = nullptr;
    QLineEdit *EditCliDes = nullptr, *EditCFOP = nullptr, *Edit1 = nullptr, *EditProDes = nullptr,
              *EditSubSeg = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QWidget *DBEdit6 = nullptr, *DBEdit7 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;

    void tbNovoClick();
    void tbAlterarClick() {}
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbSairClick();
    void DBEdit6Exit();
    void DBEdit7Exit();
    void Edit1Exit();
    void bbProClick();
    void RadioGroup1Click();
    void DSNFMFStateChange();
    void QueryNFMFAfterScroll();
    void DBGrid2DblClick();

    // The kind of sale chosen (0 "Estadual", 1 "InterEstadual") applied to the invoice: its CFOP and buyer.
    void AplicarTipoVenda();
    QString ObterSQLProduto(int Tipo) const;
    void TratarProdutoEscolhido();
    void CarregarItemManifesto();
    bool ValidarItemManifesto();
    void LancarItemManifesto();
    void GravarItemManifesto();
    void ExcluirNotaManifesto();

    int TipoVenda() const;

    void FormShow() override;
    void FormKeyPress(QChar& Key) override;
    void FormClose(TCloseAction& Action) override;

private:
    // The company's manifest settings; false, with the setting named, when one names nothing registered.
    bool configuracao(TConfiguracaoManifesto& c) const;
    void limparItem();
    void escolherTipo(int Indice);
    bool inserindo() const;
    int m_tipoAnterior = 0;
    bool m_aplicando = false;
    QString m_unidade;
    double m_multiplicador = 1;
    QString m_produtoDigitado;
};

const TDeclaracaoTela& DeclaracaoFormNFMF();

} // namespace tavoren
