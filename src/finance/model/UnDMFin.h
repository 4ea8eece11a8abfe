#pragma once
// The finance registers' data module: one cached-update dataset per register, each opened on one row by its key
// (:0; the cash desk also by company, :1) and re-opened by the screens that edit or look the register up. A new row
// gets key 0 and the table's defaults; a post checks the required fields, takes the next key of the table's
// sequence and is written at once in a transaction of its own; a deletion likewise. The cash desk's post first checks
// its bank data ("Informe o banco.", "Informe a agência.", "Informe a conta corrente.", a refusal on the field). The
// account groups take their keys from seq_gc, as their register does.

#include "framework/data/DataSet.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace tavoren {

class TDMFin : public QObject {
    Q_OBJECT
public:
    explicit TDMFin(QObject* Dono = nullptr);
    ~TDMFin() override;

    TUpdateSQL USTB, USTC, USTCxMv, USTBon, USTDvCh, USCx, USCart, USGrupo_Conta, USConta, USCentro_Custo, USTDVNF,
        USTmex;
    TQuery QueryTB, QueryTC, QueryTCxMv, QueryTBon, QueryTDvCh, QueryCx, QueryCart, QueryGrupo_Conta, QueryConta,
        QueryContaBalGerenc, QueryCentro_Custo, QueryTDVNF, QTmex, QueryRateio, QueryCPR, QueryCPRPg, QueryCxMv;
    TDataSource DsTB, DsTC, DsTCxMv, DsTBon, DsTDvCh, DsCx, DSCart, DsGrupo_Conta, DsConta, DsContaBalGerenc,
        DsCentro_Custo, DsTDVNF, DSTmex, DSRateio, DsCPR, DsCPRPg, DsCxMv;

    // The direction of an account of kind `Tipo`: 'C' for "R" (revenue) and "E" (credit movement), 'D' for any other.
    static QChar DirecaoConta(const QString& Tipo);

    // The defaults of a new row, which the registers over these tables give theirs too.
    static void PadroesTipoCobranca(TDataSet& d);  // tcbaidoc, tclancx, tccancdoc, tccom, tcstaac "N"
    static void PadroesTipoBonus(TDataSet& d);     // tbonpp "N"
    static void PadroesConta(TDataSet& d);         // status "A", the six "Mostra na Tela" and the cash flow "S"

private:
    void Registrar(TQuery& Query, TUpdateSQL* Atualizacao, const QString& Tabela, const QStringList& Chaves,
                   const QString& Sequencia, const QStringList& Obrigatorios,
                   std::function<void(TDataSet&)> Padroes = {});
};

// The program's one finance data module, created at its first use.
TDMFin& DMFin();

} // namespace tavoren
