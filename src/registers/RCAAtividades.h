#pragma once
// The sales representative screen's activity tabs: the representative's client portfolio, open titles (detailed,
// summary and by collection type), returns, exchanges, titles in wallet collection and bonuses of the session's
// company. Each tab builds its statement from its filters at "&Selecionar"; every typed value is bound.

#include "ConstrutorTela.h"
#include "DataSet.h"

#include <QWidget>

#include <functional>

namespace tavoren {

class TFormRCA;

class TRCAAtividades : public QWidget {
    Q_OBJECT
public:
    // `Representante`: the code of the representative shown (0 when none).
    TRCAAtividades(std::function<int()> Representante, QWidget* parent = nullptr);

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

    // The panel text of exchanges and bonuses: count, value, discount and total, each padded to its width.
    static QString PainelFaturado(bool Bonificacao, int Quantidade, double Valor, double PercentualDesconto);

private:
    void selecionarFaturado(bool bonificacao);
    void exportar(TQuery& q, const char* nome);
    // The period line of a tab (nothing with "Qualquer Data"): the whole days between its two dates.
    QString periodo(const char* sufixo, const QString& coluna, QVariantList& p) const;
    QString ordem(const char* sufixo, const QStringList& colunas) const;
    int codigo(const char* edit) const;
    int opcao(const char* grupo) const;
    std::function<int()> m_rca;
};

// Called once by the representative screen: the six tabs after its own.
void MontarAtividadesRCA(TFormRCA& Form);

} // namespace tavoren
