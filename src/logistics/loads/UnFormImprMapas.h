#pragma once
// The papers of a load printed, or printed again, after it was built; none of these screens writes to the database
// (the map service marks the load mapped, UnMapaSeparacao.h):
//   TFormImprRom        "Imprimir Romaneios de Entrega" (key "formimprrom"): the delivery manifest of one load
//                       through the print manager ("ROMANEIO", "P_CARCOD=<load>");
//   TFormImprMapaNF     (key "formimprmapanf"): the separation map of an invoiced load not expedited, on its own
//                       load record, with the order typed as it stands;
//   TFormReImprMapa     (key "formreimprmapa"): the same for a mapped load, on the sales data module's shared load
//                       record, the order passed as "(<order>)";
//   TFormImprMapaColeta (key "formimprmapacoleta"): the map of the loads of a code list ("5;8-10", "?-4").
// An expedited load is never printed again ("Este carregamento já foi Expedido."). See docs/loads.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;
class QToolButton;

namespace tavoren {

class TFormImprRom : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImprRom(QWidget* parent = nullptr);
    TConstrutorTela Componentes{this};
    QLineEdit* EditCarga = nullptr;
    void bbImprimirClick();
    void tbSairClick();
};

// The two map reprints: a load chosen by "Buscar", an optional order, the map printed on the button.
class TFormReImprMapaBase : public TFormBase {
    Q_OBJECT
public:
    TConstrutorTela Componentes{this};
    QLineEdit* EditPedido = nullptr;
    QToolButton *tbBuscar = nullptr, *tbImprimir = nullptr, *tbSair = nullptr;

    void tbBuscarClick();
    void tbImprimirClick() { Imprimir(); }
    // The shown load's map; false when refused (expedited) or nothing is shown.
    bool Imprimir();
    void tbSairClick();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

protected:
    explicit TFormReImprMapaBase(QWidget* parent);
    virtual TQuery& Carga() = 0;
    virtual TDataSource& FonteCarga() = 0;
    // The search's condition of the loads offered (after the company's :1).
    virtual QString CondicaoBusca() const = 0;
    // The order list the map gets from the typed order.
    virtual QString Pedidos() const = 0;
    virtual bool Compartilhada() const = 0;
    bool cargaMostrada();
};

class TFormImprMapaNF : public TFormReImprMapaBase {
    Q_OBJECT
public:
    explicit TFormImprMapaNF(QWidget* parent = nullptr);
    TQuery QueryCar;
    TDataSource DsCar;

protected:
    TQuery& Carga() override { return QueryCar; }
    TDataSource& FonteCarga() override { return DsCar; }
    QString CondicaoBusca() const override;
    QString Pedidos() const override;
    bool Compartilhada() const override { return false; }
};

class TFormReImprMapa : public TFormReImprMapaBase {
    Q_OBJECT
public:
    explicit TFormReImprMapa(QWidget* parent = nullptr);

protected:
    TQuery& Carga() override;
    TDataSource& FonteCarga() override;
    QString CondicaoBusca() const override;
    QString Pedidos() const override;
    bool Compartilhada() const override { return true; }
};

// The company's loads (not deleted) that the items of a valid code list name, in code order; the codes and
// bounds are bound, never written into the statement.
QList<int> CargasDaFormula(const QStringList& Itens);

class TFormImprMapaColeta : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImprMapaColeta(QWidget* parent = nullptr);
    TConstrutorTela Componentes{this};
    QLineEdit* EditCargas = nullptr;
    QWidget *bbReImprimir = nullptr, *bbSair = nullptr;
    void bbListagemClick();
    void bbReImprimirClick();
    void bbSairClick();
};

const TDeclaracaoTela& DeclaracaoFormImprRom();
const TDeclaracaoTela& DeclaracaoFormImprMapaNF();
const TDeclaracaoTela& DeclaracaoFormReImprMapa();
const TDeclaracaoTela& DeclaracaoFormImprMapaColeta();

} // namespace tavoren
