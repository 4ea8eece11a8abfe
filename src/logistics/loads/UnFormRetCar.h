#pragma once
// Removal from a load, on two screens over one base: "EXCLUSÃO DE PEDIDO DE CARREGAMENTO" (TFormRetPedCar, key
// "formretpedcar") takes sales orders off an assembled load ("MT") back to approved or blocked; TFormRetNFCar (key
// "formretnfcar") takes invoices off an invoiced load while their receivable still has an open installment. Each
// removal is one transaction under the load's row lock (RetirarPedidosCarga, RetirarNotasCarga); a load left empty
// becomes "EX" with its history row. See docs/loads.md.

#include "framework/data/DataSet.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QToolButton;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormRetiradaCarga : public TFormBase {
    Q_OBJECT
public:
    TQuery QueryCar, QLista;
    TDataSource DsCar, DsLista;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGridLista = nullptr;
    TGridCustomizado* Marcas = nullptr;
    QToolButton* tbRetirar = nullptr;

    void tbBuscarClick();
    void tbRetirarClick();
    void tbSairClick();
    // The marked rows' values of the named columns, in list order.
    QList<QVariantList> Marcados(const QStringList& Colunas) const;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

protected:
    struct TConfiguracao {
        const char* Titulo;
        const char* CondicaoCarga;   // the load record's extra condition
        const char* SQLLista;        // the list of the shown load (:0)
        const char* Pergunta;        // the confirmation of "Retirar"
        const TDeclaracaoTela& (*Declaracao)();
    };
    TFormRetiradaCarga(const TConfiguracao& Configuracao, QWidget* parent);
    // The search list of loads this screen offers.
    virtual TConsultaBusca BuscaCargas() const = 0;
    // Removes the marked rows of the shown load; true when the load was left empty ("EX").
    virtual bool Retirar(int Empresa, int Carga) = 0;
    int cargaAtual() const;
    void abrirLista();

private:
    TConfiguracao m_config;
};

class TFormRetPedCar : public TFormRetiradaCarga {
    Q_OBJECT
public:
    explicit TFormRetPedCar(QWidget* parent = nullptr);

protected:
    TConsultaBusca BuscaCargas() const override;
    bool Retirar(int Empresa, int Carga) override;
};

class TFormRetNFCar : public TFormRetiradaCarga {
    Q_OBJECT
public:
    explicit TFormRetNFCar(QWidget* parent = nullptr);

protected:
    TConsultaBusca BuscaCargas() const override;
    bool Retirar(int Empresa, int Carga) override;
};

const TDeclaracaoTela& DeclaracaoFormRetPedCar();
const TDeclaracaoTela& DeclaracaoFormRetNFCar();

} // namespace tavoren
