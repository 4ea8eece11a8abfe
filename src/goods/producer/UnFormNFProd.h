#pragma once
// The producer invoice entry (TFormNFProd, "Entrada de Nota Fiscal de Produtor", routine "formnfprod"): a purchase
// from a rural producer entered as an invoice the company numbers itself. Header, items and installments are cached
// until the save, which numbers the invoice (f_elseqserie) and posts its stock and payable in one transaction; a
// saved invoice is only printed or deleted. Layout: UnFormNFProdTela.cpp; save and deletion: UnFormNFProdGravacao.cpp.

#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosFiscais.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDateTime>

class QAbstractButton;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormNFProd();

class TFormNFProd : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNFProd(QWidget* parent = nullptr);
    ~TFormNFProd() override;

    TUpdateSQL UsNF, UsNFI, UsNFPg;
    TQuery QueryNF, QueryNFI, QueryNFPg;
    TDataSource DsNF, DsNFI, DsNFPg;
    TConstrutorTela Componentes{this};

    QTabWidget* PageControl1 = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbImprimir = nullptr,
                    *bbPro = nullptr;
    QPlainTextEdit* MemoObs = nullptr;
    TDBGrid *DBGridNFI = nullptr, *DBGridNFPg = nullptr;
    // Item panel.
    QLineEdit *EditProCod = nullptr, *EditEmbalagem = nullptr, *EditProDes = nullptr, *EditUN = nullptr,
              *EditMult = nullptr, *EditQtde = nullptr, *EditVlTotal = nullptr, *EditDesconto = nullptr,
              *EditAliqICMS = nullptr, *EditBCICMS = nullptr, *EditIsento = nullptr, *EditOutros = nullptr,
              *EditBCSub = nullptr, *EditVlSub = nullptr, *EditODesp = nullptr, *EditIPI = nullptr,
              *EditCFOP = nullptr, *EditCST = nullptr;
    // Installment panel.
    QLineEdit *EditParcela = nullptr, *EditTipoCobranca = nullptr, *EditValorParcela = nullptr,
              *EditVencimento = nullptr;

    // ---- toolbar
    void tbNovoClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbImprimirClick();
    void tbSairClick();

    // ---- header
    void DBEditOperacaoExit();
    void DBEditFornExit();
    void AplicarOperacao();
    const RegistroOperacaoFiscal& Operacao() const { return m_operacao; }

    // ---- items
    void EditProCodExit();
    void bbProClick();
    void bbModoClick(); // "Pro." -> "Ref." -> "C.B." -> "Pro."
    void CarregarDadosEmbalagem();
    void TratarItemExistente();
    void CarregarItem();
    // The panel's refusal, its field focused; true when the item may be written.
    bool ValidarItem();
    void GravarItem();
    void IncluirItem(); // Enter in "C.S.T."
    void DBGridNFIDblClick();

    // ---- installments
    void EditParcelaExit();
    void IncluirParcela(); // Enter in "Vencimento"
    bool ValidarParcela();
    void GravarParcela();

    // ---- save and deletion
    void CalcularTotaisNota();
    // The invoice numbered and written with its items, installments, stock and payable in one transaction; false,
    // with nothing written, leaves it being inserted as typed.
    bool GravarNota();
    // The invoice shown deleted (after its questions): stock back, payable removed, status "EX".
    bool ExcluirNota();

protected:
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    QVariantList ChavesNota() const;
    bool Inserindo() const;
    void AbrirListasNota();
    void AtualizarEstado();
    void QueryNFNewRecord(TDataSet& d);
    void QueryNFAfterScroll();
    void LimparItem();
    void LimparParcela();
    // The header's checks before numbering; false stops the save.
    bool ConferirNota();
    bool AceitarTrocaCabecalho(const char16_t* Campo, int& Lembrado, const char* Recusa);
    TPermissoesTela m_permissoes;
    RegistroOperacaoFiscal m_operacao;
    QString m_observacao;
    int m_operacaoLembrada = 0, m_fornecedorLembrado = 0;
    bool m_tratandoItem = false;
};

void InstalarTelaNFProd();

} // namespace tavoren
