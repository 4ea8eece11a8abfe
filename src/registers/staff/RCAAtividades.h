#pragma once
// The sales representative screen's activity tabs: the representative's client portfolio, open titles (detailed,
// summary and by collection type), returns, exchanges, titles in wallet collection and bonuses of the session's
// company. Each tab builds its statement from its filters at "&Selecionar"; every typed value is bound. Each tab
// prints its last selection through its report project with the representative and the tab's count and values.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QWidget>

#include <functional>

namespace tavoren {

class TFormRCA;

// The representative the screen shows: its code (0 when none), the name of its description edit and its mobile.
struct TRepresentanteMostrado {
    int Codigo = 0;
    QString Nome;
    QString Celular;
};

class TRCAAtividades : public QWidget {
    Q_OBJECT
public:
    TRCAAtividades(std::function<TRepresentanteMostrado()> Representante, QWidget* parent = nullptr);

    TQuery QueryCli, QueryTit, QueryTitCob, QueryNFDev, QueryDevMot, QueryTroca, QueryCart, QueryBon;
    TDataSource dsCli, dsTit, dsTitCob, dsNFDev, dsDevMot, dsTroca, DSCart, DsBon;
    TConstrutorTela Componentes{this};

    void bbSelCliClick();
    void bbSelTitClick();
    void bbSelDevClick();
    void bbSelTrocaClick() { selecionarFaturado(false); }
    void bbSelBonClick() { selecionarFaturado(true); }
    void bbSelectClick(); // wallet collection
    void BitBtn7Click() { exportar(QueryCli, "\\Clientes"); }
    void BitBtn8Click() { exportar(QueryTit, "\\Titulos do RCA"); }
    void BitBtn9Click() { exportar(QueryTitCob, "\\Titulos por Cobranca"); }
    void BitBtn10Click() { exportar(QueryNFDev, "\\Devoluções do RCA"); }
    void BitBtn11Click() { exportar(QueryDevMot, "\\Devoluções do RCA por Motivo"); }
    // Prints: the portfolio, the titles detailed and in summary, by collection type, the returns, the exchanges,
    // the wallet and the bonuses.
    void bbImprCliClick();
    void bbImprTitClick() { imprimirTitulos("RCARelTitAb.RAV"); }
    void BitBtn1Click() { imprimirTitulos("RCARelTitAbRes.RAV"); }
    void bbImprTitCobClick();
    void bbImprDevClick();
    void bbImprTrocaClick() { imprimirFaturado(false); }
    void BitBtn4Click();
    void dmcClick() { imprimirFaturado(true); }

    // The panel text of exchanges and bonuses: count, value, discount and total, each padded to its width.
    static QString PainelFaturado(bool Bonificacao, int Quantidade, double Valor, double PercentualDesconto);

private:
    // What the last selection of a tab gave, for its panel and its print.
    struct TResumo {
        int Quantidade = 0;
        double Valor = 0;
        double Percentual = 0; // exchanges and bonuses: the typed discount
        double Desconto = 0;
    };
    void selecionarFaturado(bool bonificacao);
    void imprimirTitulos(const char* projeto);
    void imprimirFaturado(bool bonificacao);
    // "Não há o que ser Impresso" for a grid without rows; otherwise the project with the date, the representative
    // and the tab's pairs, listing the rows of `q`.
    void imprimir(TQuery& q, const char* projeto, const QStringList& nomes, const QStringList& valores);
    void exportar(TQuery& q, const char* nome);
    // The period line of a tab (nothing with "Qualquer Data"): the whole days between its two dates.
    QString periodo(const char* sufixo, const QString& coluna, QVariantList& p) const;
    QString ordem(const char* sufixo, const QStringList& colunas) const;
    int codigo(const char* edit) const;
    int opcao(const char* grupo) const;
    std::function<TRepresentanteMostrado()> m_rca;
    TResumo m_cli, m_tit, m_dev, m_troca, m_bon, m_cart;
};

// Called once by the representative screen: the six tabs after its own.
void MontarAtividadesRCA(TFormRCA& Form);

} // namespace tavoren
