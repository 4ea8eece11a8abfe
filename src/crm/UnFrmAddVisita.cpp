#include "UnFrmAddVisita.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QPlainTextEdit>

namespace tavoren {

TFrmAddVisita::TFrmAddVisita(QWidget* parent) : TFormBase(parent)
{
    Componentes.Construir(AreaCliente(), DeclaracaoFrmAddVisita(), {});
    DataProVisita->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    DataProVisita->setCalendarPopup(true);
    ComboTipo->setCurrentIndex(-1);
}

void TFrmAddVisita::DefinirData(const QDateTime& Data) { DataProVisita->setDateTime(Data); }
void TFrmAddVisita::DefinirObservacao(const QString& Texto) { memoaddobs->setPlainText(Texto); }
QDateTime TFrmAddVisita::Data() const { return DataProVisita->dateTime(); }
QString TFrmAddVisita::Observacao() const { return memoaddobs->toPlainText(); }

QString TFrmAddVisita::Tipo() const
{
    return ComboTipo->currentIndex() < 0 ? QString() : ComboTipo->currentText().left(1);
}

void TFrmAddVisita::BtnOKClick()
{
    // The whole date-time is compared: today at an hour already past is refused too.
    if (Data() < ObterDataHoraServidor()) {
        MostrarMensagem(Sessao().Login + QStringLiteral(" \nA Data da próxima visita não pode ser anterior a data atual."), 4);
        return;
    }
    if (Tipo().isEmpty()) {
        MostrarMensagem(QStringLiteral("Escolha o tipo da visita."), 4);
        return;
    }
    SetModalResult(mrOk);
}

void TFrmAddVisita::FormClose(TCloseAction& Action)
{
    // OK and the close box both need the text (blanks pass); by the close box the date and type are not checked
    // and the result is not mrOk, so the caller schedules nothing.
    if (Observacao().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a Observação para o agendamento da visita."), 4);
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

} // namespace tavoren
