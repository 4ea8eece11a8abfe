#pragma once
// "Carta de Correção Eletrônica - NFCCe": the correction letter of one of the company's own invoices (issued by it,
// under a fiscal operation of species "NF"). The recipient's delivery data, name and trade name, the invoice's
// freight type and observation and the CFOP and ICMS CST of its lines are corrected and the letter recorded with its
// lines (UnCartaCorrecaoBase.h, UnCartaCorrecao.h); the invoice consultation lists the letters. Menu key "formnfcce".

#include "UnCartaCorrecaoBase.h"
#include "UnDescricoesItensNota.h"

#include <QHash>
#include <QStringList>

namespace tavoren {

class TDBGrid;

inline constexpr const char* kTituloNFCCe = "CARTA DE CORREÇÃO ELETRÔNICA - NFCCE [v21.02.05.01]";

class TFormNFCCe : public TFormCartaCorrecaoBase {
    Q_OBJECT
public:
    // `Banco`: the connection the letter is read and written on (a second workstation's in the tests); none: dbkuo.
    explicit TFormNFCCe(QWidget* parent = nullptr, TDatabase* Banco = nullptr);

    TQuery& QueryNF = QueryDocumento;
    TQuery& QueryNFI = QueryItens;
    TDataSource& DsNF = DsDocumento;
    TDataSource& DsNFI = DsItens;
    TDBGrid* DBGridNFI = nullptr;
    QToolButton* bbCST = nullptr;

    // Leaving the exit date: its warnings against the issue date and the launch.
    void DBEdit7Exit();

protected:
    QString CampoCodigo() const override;
    TConsultaBusca BuscaNovo() const override;
    TConsultaBusca BuscaBuscar() const override;
    QString SQLCabecalho() const override;
    bool ConferirAntesGravar() override;
    QList<TItemCarta> ItensCarta() override;
    void CarregarLinhaItem(const TLinhaCarta& Linha) override;
    QString Relatorio() const override;
    void AjustarControlesEdicao(bool Editando) override;

private:
    void QueryNFICalcFields(TDataSet& d);
    TDescricoesItensNota m_produtos;
};

const TDeclaracaoTela& DeclaracaoFormNFCCe();

} // namespace tavoren
