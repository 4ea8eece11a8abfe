#pragma once
// "Carta de Correção Eletrônica  de Nota de Serviço - NFCCe": the correction letter of an invoiced service order,
// the twin of the invoice's (UnNFCCe.h): the service order and its service items in place of the invoice and its
// lines, CFOP the only correction of an item. Its letters go into the same tables, named by the service order.
// Menu key "formnfcceserv".

#include "UnCartaCorrecaoBase.h"

#include <QHash>
#include <QStringList>

namespace tavoren {

class TDBGrid;

inline constexpr const char* kTituloNFCCeServ = "CARTA DE CORREÇÃO ELETRÔNICA NOTA DE SERVIÇO - NFCCE [V21.02.05.01]";

class TFormNFCCeServ : public TFormCartaCorrecaoBase {
    Q_OBJECT
public:
    explicit TFormNFCCeServ(QWidget* parent = nullptr, TDatabase* Banco = nullptr);

    TQuery& QueryServ = QueryDocumento;
    TQuery& QueryServI = QueryItens;
    TDataSource& DsServ = DsDocumento;
    TDataSource& DsServI = DsItens;
    TDBGrid* DBGridServI = nullptr;

protected:
    QString CampoCodigo() const override;
    TConsultaBusca BuscaNovo() const override;
    TConsultaBusca BuscaBuscar() const override;
    QString SQLCabecalho() const override;
    QList<TItemCarta> ItensCarta() override;
    void CarregarLinhaItem(const TLinhaCarta& Linha) override;
    QString Relatorio() const override;

private:
    void QueryServICalcFields(TDataSet& d);
    QHash<int, QStringList> m_servicos; // service item -> description, reference
};

const TDeclaracaoTela& DeclaracaoFormNFCCeServ();

} // namespace tavoren
