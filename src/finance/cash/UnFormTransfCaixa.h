#pragma once
// The transfer between cash desks "Transferência entre Caixas" (key "formtransf"): no dataset, every value in plain
// edits until "&Gravar" hands them to TransferirEntreCaixas (finance services), which checks, locks both desks and
// writes the two linked 'TR' movements and, by cheque, the cheque. Idle ("&Novo") and editing ("&Gravar") are the
// screen's two states; a refused or failed save is told and keeps what was typed. See docs/cash.md.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

class TCriadorLookup;

const TDeclaracaoTela& DeclaracaoFormTransfCaixa();

class TFormTransfCaixa : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTransfCaixa(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QAbstractButton *tbNovo = nullptr, *tbGravar = nullptr, *tbAjuda = nullptr;
    QLineEdit *EditCxOrigem = nullptr, *EditCxOrigemDes = nullptr, *EditContaDebCod = nullptr,
              *EditContaDebDes = nullptr, *EditTC = nullptr, *EditTCDes = nullptr, *EditNumCheque = nullptr,
              *EditAgencia = nullptr, *EditCC = nullptr, *EditEmitente = nullptr, *EditObsEnvio = nullptr,
              *EditCxDestino = nullptr, *EditCxDestinoDes = nullptr, *EditContaCredCod = nullptr,
              *EditContaCredDes = nullptr, *EditObsDestino = nullptr, *EditValor = nullptr;
    QDateEdit *DTPConcDeb = nullptr, *DTPConcCred = nullptr;

    bool Editando() const { return m_editando; }
    void tbNovoClick();
    void tbGravarClick() { Gravar(); }
    // True when the transfer was written.
    bool Gravar();
    void sbCxDestinoClick();

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void mudarEstado(bool editando);
    // The cheque edits editable and white for a cheque collection type, read-only and grey otherwise.
    void aplicarCheque();
    TCriadorLookup* m_cxDestino = nullptr;
    QString m_chequeProposto; // the number the sending desk's lookup proposed
    bool m_editando = false;
    bool m_cheque = false;
};

} // namespace tavoren
