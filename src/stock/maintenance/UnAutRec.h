#pragma once
// "Autorização de Recebimento de Mercadorias" (TFormAutRec, routine "formautrec"): an entry invoice found by number,
// series and supplier, and the authorisation to receive its goods printed on a matrix printer - the invoice, its
// products and packagings and a blank for the quantity each one delivered - through the text print run
// (TImpressaoTexto): 60 lines a page, each copy its own run from page 1. Layout: UnAutRecTela.cpp. See
// docs/stock-maintenance.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDateTime>
#include <QList>

class QAbstractButton;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TImpressaoTexto;

const TDeclaracaoTela& DeclaracaoFormAutRec();

// What one copy of the authorisation prints.
struct TItemAutorizacao {
    QString Produto, Descricao, Embalagem;
};
struct TNotaAutorizacao {
    QString Numero, Serie, Lancamento, Fornecedor, NomeFornecedor;
    QList<TItemAutorizacao> Itens;
};
struct TAutorizacaoRecebimento {
    QString Empresa, Login;
    QDateTime Emissao;
    QList<TNotaAutorizacao> Notas;
};

// The printer's set-up bytes of the authorisation: ESC x NUL, ESC P, ESC SI, ESC 2, ESC O, ESC + B.
QByteArray PreparacaoAutorizacaoRecebimento();
// One copy written into the run: the set-up bytes, pages of 60 lines with their header, each invoice's block
// repeated atop a page its items go on to, a closing block only where it fits, a form feed after each page.
void EscreverAutorizacaoRecebimento(TImpressaoTexto& Saida, const TAutorizacaoRecebimento& Autorizacao);

class TFormAutRec : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAutRec(QWidget* parent = nullptr);

    TQuery QueryNF, QueryNFI;
    TDataSource DsNF, DsNFI;
    TConstrutorTela Componentes{this};
    QLineEdit *EditNF = nullptr, *EditSerie = nullptr, *EditFornCod = nullptr, *EditFornDes = nullptr;
    QAbstractButton *tbImprimir = nullptr, *tbSelecionar = nullptr;
    TDBGrid *DBGridNF = nullptr, *DBGridNFI = nullptr;

    void tbSelecionarClick();
    void tbImprimirClick();
    void tbSairClick();
    // The invoices listed with their items, as a copy prints them at `Emissao`.
    TAutorizacaoRecebimento LerAutorizacao(const QDateTime& Emissao);

    void FormShow() override;

private:
    bool ValidarFiltro();
    void FecharListas();
    void AtualizarBotoes();
};

} // namespace tavoren
