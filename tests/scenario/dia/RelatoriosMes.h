#pragma once
// The report filter screens of the menu, each run for a period through the report runner's stand-in (the viewer's
// Java runtime that records its arguments): opened by its menu key as the dispatcher opens it, the period typed in
// its "from" dates (its "to" dates open on today), "any date" unticked, "&Imprimir" clicked (a screen that prints
// through the print manager gets its default report layout printed there). What the stand-in received is set
// against the request the screen builds from its filters. Shared by the month and by a test of its own.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace tavoren::cenario {

struct TRelatorioRodado {
    QString Chave, Legenda, Classe;
    QString Relatorio;        // the report file the viewer was given
    QString Formato;          // its format code
    QStringList Recebidos;    // the parameters the viewer received ("NAME=value")
    QStringList Esperados;    // the screen's request
    QString Recusa;           // the screen's message when it refused to print, starting no viewer
    QString Falha;            // '' when the screen ran and the viewer got its request, or refused as it should
};

// Every catalogue key that opens a report filter screen, in the catalogue's order, run for [inicio, fim]. The
// screens that need a choice get the first row there is (loads and production orders of the period, a product, a
// price book); with none they refuse, which is told in Recusa.
// `Ajustar`, when given, types what else the caller wants on a screen (its class) before the request is built.
QList<TRelatorioRodado> RodarTelasRelatorio(const QDate& inicio, const QDate& fim,
                                            const std::function<void(const QString&, QWidget*)>& Ajustar = {});

// A parameter's value in a received list ('' when absent).
QString ParametroRecebido(const QStringList& recebidos, const QString& nome);

} // namespace tavoren::cenario
