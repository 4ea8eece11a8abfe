#pragma once
// "AGENDAMENTO DA PRÓXIMA VISITA": the date, type and text of a client's next visit. The caller sets the date (and
// a proposed text), shows it modally and, when it closed with OK (mrOk), reads Data(), Observacao() and Tipo();
// closed by its close box it schedules nothing (its result is not mrOk). The dialog reads only the server's clock
// and writes nothing. The components are declared in UnFrmAddVisitaTela.cpp.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDateTime>

class QComboBox;
class QDateTimeEdit;
class QPlainTextEdit;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFrmAddVisita();

class TFrmAddVisita : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmAddVisita(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QDateTimeEdit* DataProVisita = nullptr;
    QPlainTextEdit* memoaddobs = nullptr;
    QComboBox* ComboTipo = nullptr;

    void DefinirData(const QDateTime& Data);
    void DefinirObservacao(const QString& Texto);
    QDateTime Data() const;
    QString Observacao() const;
    // "N", "R" or "P"; '' when no type was chosen.
    QString Tipo() const;

    void BtnOKClick();
    void FormClose(TCloseAction& Action) override;
};

} // namespace tavoren
