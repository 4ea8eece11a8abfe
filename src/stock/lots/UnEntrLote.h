#pragma once
// "Manutenção de Entrada de Lote" (TFormEntrLote, routine "formentrlote"): the lots of the lot-controlled lines of a
// supplier's entry invoice waiting for its release ("NA"). "&Nova Entrada" picks the invoice and puts it in edit; for
// each line the clerk enters lots with their quantities (and, on a customer return, the pending quantity), held by
// the screen until "&Gravar" checks that every line's lots add up to it and hands them to GravarEntrLote, which
// writes the rows and moves the lot stock under the invoice's lock. Layout: UnEntrLoteTela.cpp. See docs/stock.md.

#include "UnGravacaoEntrLote.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QHash>
#include <QPair>

class QAbstractButton;
class QLineEdit;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormEntrLote();

class TFormEntrLote : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEntrLote(QWidget* parent = nullptr);

    TQuery QueryNF, QueryNFI, QueryNFILote;
    TDataSource DsNF, DsNFI, DsNFILote;
    TConstrutorTela Componentes{this};
    TDBGrid *DBGridNFI = nullptr, *DBGridNFILote = nullptr;
    QWidget* PanelLote = nullptr;
    QLineEdit *EditLoteCod = nullptr, *EditLoteDes = nullptr, *EditQtde = nullptr, *EditQtdePend = nullptr;
    QAbstractButton *tbBuscar = nullptr, *tbGravar = nullptr, *tbSair = nullptr;

    // The routine text of the lot movements: the screen's heading.
    static QString Rotina();

    void tbBuscarClick();
    void tbGravarClick();
    void tbSairClick();
    void bbLoteClick();
    void DBGridNFILoteDblClick();
    void EditLoteCodExit();
    // Enter in the quantity: the lot checked and written among the line's lots.
    void EditQtdeEnter();
    void DBEdit6Exit(); // the exit date against the issue and entry dates

    // An invoice (nfcod) loaded as "&Nova Entrada" takes it: its lines and lots, in edit. False when it is not one of
    // the list's (another company's, released, without lot-controlled lines).
    bool CarregarNota(int Nota);
    // The line's lots add up to each line (quantity and pending quantity); false with the warning shown.
    bool ConferirQuantidades();
    // The save after the checks; false (with the reason shown) leaves the lots as typed.
    bool GravarLotes();
    // The invoice's lot rows as the screen holds them.
    QList<TNFILote> LotesNota();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void QueryNFAfterScroll();
    void QueryNFIAfterScroll();
    void AtualizarEstado();
    void AbrirListas();
    void LimparPainel();
    // The lot typed is already one of the line's: Alterar loads it into the panel, Excluir deletes it.
    void ConferirLoteExistente();
    bool Devolucao() const { return m_devolucao; }
    void MostrarPendentes();

    bool m_devolucao = false; // the invoice's operation is a customer return ("DC")
    QHash<int, QPair<QString, QString>> m_lotes; // description and batch of each lot shown
};

void InstalarTelasEntradaLote();

} // namespace tavoren
