#pragma once
// The average price reports (both captioned "Relatório de Preço Médio"): invoice items summed per product over a
// period, with quantity, value and average price in a grid, the totals below it, printed through a report project
// and exported to the desktop.
// - `TFrmRelPrecMedio` (key "frmrelprecmedio", "PrecoMedio.RAV"): one row per product and fiscal operation of the
//   invoices issued in the period.
// - `TFrmRelNFI` (key "frmrelnfi", "RelNFI.RAV"): one row per product and invoiced packaging of the entry or exit
//   invoices, with the gross weight, by operation status and the party's state.
// Deleted invoices are left out of both, each item counts once whatever packagings its product sells, and an average
// over a quantity of 0 is 0. Every typed code, date and state is bound; a code that is not a number is refused.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tavoren {

class TDBGrid;

struct TFiltrosPrecoMedio {
    int Empresa = 0;
    int Departamento = 0, Secao = 0, Categoria = 0, SubCategoria = 0, Segmento = 0, Produto = 0, Embalagem = 0,
        Fornecedor = 0, FornecedorAlternativo = 0;
    int Ordem = 0;
    bool Crescente = true;
    bool QualquerData = false;
    QDate De, Ate;
    // TFrmRelNFI only
    int ColunaData = 0;   // "Dt. Lançamento", "Dt. Emissão", "Dt. Saída"
    int Natureza = 0;     // "Entrada", "Saída"
    int Especie = 0;      // "GC e C", "GC e G", "G e C", "G", "GC", "C"
    int ModoUF = 0;       // "Todas", "Igual", "Diferente"
    QString UF;
};

namespace SQLPrecoMedio {
TTrechoSQL PrecoMedio(const TFiltrosPrecoMedio& Filtros);
TTrechoSQL TotaisPrecoMedio(const TFiltrosPrecoMedio& Filtros);
TTrechoSQL NotasItens(const TFiltrosPrecoMedio& Filtros);
TTrechoSQL TotaisNotasItens(const TFiltrosPrecoMedio& Filtros);
} // namespace SQLPrecoMedio

// What both screens share: the filter panel, the grid and its totals, the print and the export.
class TFrmRelPrecoMedioBase : public TFormBase {
    Q_OBJECT
public:
    TQuery QRelEst;
    TDataSource DSRelEst;
    TConstrutorTela Componentes{this};

    QLineEdit *EditDeppCod = nullptr, *EditSecpCod = nullptr, *EditCatCod = nullptr, *EditSCatCod = nullptr,
              *EditSegCod = nullptr, *EditPro = nullptr, *Edit2 = nullptr, *EditForCod = nullptr,
              *EditForAltCod = nullptr;
    QComboBox* ComboOrdem = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Panel1 = nullptr;
    TDBGrid* DBGrid1 = nullptr;

    void ToolButton1Click();
    void tbImprimirClick();
    void ToolButton4Click();
    void tbSairClick() { close(); }
    void FormShow() override;

    // The totals of the last selection: quantity, value, average (and weight).
    QVariantList Totais;

protected:
    TFrmRelPrecoMedioBase(QWidget* parent, const TDeclaracaoTela& Declaracao);
    void Montar();
    bool LerFiltrosComuns(TFiltrosPrecoMedio& Filtros);
    virtual bool LerFiltros(TFiltrosPrecoMedio& Filtros) = 0;
    virtual TTrechoSQL Selecao(const TFiltrosPrecoMedio& Filtros) const = 0;
    virtual TTrechoSQL SelecaoTotais(const TFiltrosPrecoMedio& Filtros) const = 0;
    virtual QString TextoTotais() const;
    virtual QString Projeto() const = 0;
    virtual void ParametrosImpressao(QStringList& Nomes, QStringList& Valores) const;

private:
    const TDeclaracaoTela& m_declaracao;
};

class TFrmRelPrecMedio : public TFrmRelPrecoMedioBase {
    Q_OBJECT
public:
    explicit TFrmRelPrecMedio(QWidget* parent = nullptr);
    QDateEdit *DTP1Qui = nullptr, *DTP2Qui = nullptr;

protected:
    bool LerFiltros(TFiltrosPrecoMedio& Filtros) override;
    TTrechoSQL Selecao(const TFiltrosPrecoMedio& f) const override { return SQLPrecoMedio::PrecoMedio(f); }
    TTrechoSQL SelecaoTotais(const TFiltrosPrecoMedio& f) const override { return SQLPrecoMedio::TotaisPrecoMedio(f); }
    QString Projeto() const override { return QStringLiteral("PrecoMedio.RAV"); }
};

class TFrmRelNFI : public TFrmRelPrecoMedioBase {
    Q_OBJECT
public:
    explicit TFrmRelNFI(QWidget* parent = nullptr);
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QCheckBox* CheckQData = nullptr;
    QComboBox *ComboData = nullptr, *ComboEspecie = nullptr, *ComboUF = nullptr;
    QGroupBox* rdNatureza = nullptr;
    QLineEdit* EditUF = nullptr;

protected:
    bool LerFiltros(TFiltrosPrecoMedio& Filtros) override;
    TTrechoSQL Selecao(const TFiltrosPrecoMedio& f) const override { return SQLPrecoMedio::NotasItens(f); }
    TTrechoSQL SelecaoTotais(const TFiltrosPrecoMedio& f) const override { return SQLPrecoMedio::TotaisNotasItens(f); }
    QString TextoTotais() const override;
    QString Projeto() const override { return QStringLiteral("RelNFI.RAV"); }
    void ParametrosImpressao(QStringList& Nomes, QStringList& Valores) const override;
};

const TDeclaracaoTela& DeclaracaoFrmRelPrecMedio();
const TDeclaracaoTela& DeclaracaoFrmRelNFI();

} // namespace tavoren
