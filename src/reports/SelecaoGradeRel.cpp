/*
 * Builds the grid's SQL from the screen's filters, lets the user toggle marks in the opened query,
 * and turns the marked rows into a code list. Selecionar opens Query, and Alternar and Lista then
 * work on those rows. Cached updates, switched on in the constructor, let Alternar edit and post a
 * mark without the table being touched.
 */
#include "SelecaoGradeRel.h"

#include "framework/widgets/EventosMensagem.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRegularExpression>

namespace tavoren {

namespace {
const QString kMarca = QStringLiteral("X");
}

TSelecaoGradeRel::TSelecaoGradeRel(QWidget* Tela, TDefinicao Definicao) : m_tela(Tela), m_def(Definicao)
{
    Query.SetCachedUpdates(true);
}

void TSelecaoGradeRel::Selecionar()
{
    const QString empresa = m_tela->findChild<QLineEdit*>(QStringLiteral("EditEmp"))->text().trimmed();
    // Digits only, so "12" passes while "-3" and "1a" are refused before the old grid is closed.
    static const QRegularExpression numero(QStringLiteral("^\\d+$"));
    if (!empresa.isEmpty() && !numero.match(empresa).hasMatch()) {
        MostrarMensagem(QStringLiteral("O código informado em \"Empresa\" não é válido: %1. Informe o código ou "
                                       "escolha-o na pesquisa.").arg(empresa),
                        tmAdvertencia);
        return;
    }
    // The values are bound; only the screen's fixed column names are part of the text.
    QString sql = QString::fromLatin1(m_def.Cabeca);
    // The first condition opens with " where ", or with " and " when the definition's text already
    // has one; after the dates it is " and " in any case.
    QString ligacao = sql.contains(QLatin1String(" where "), Qt::CaseInsensitive) ? QStringLiteral(" and ")
                                                                                 : QStringLiteral(" where ");
    QVariantList valores;
    const auto* qualquer = m_tela->findChild<QCheckBox*>(QStringLiteral("cbQualquerData"));
    if (!qualquer || !qualquer->isChecked()) {
        // Placeholders are numbered by the values bound so far: the dates take :0 and :1, and the
        // company then takes :2, or :0 when the dates are dropped. Appending a value before its
        // text is built would shift the numbers.
        sql += ligacao + QStringLiteral("cast(%1 as date) between :%2 and :%3")
                             .arg(QLatin1String(m_def.ColunaData)).arg(valores.size()).arg(valores.size() + 1);
        valores << m_tela->findChild<QDateEdit*>(QStringLiteral("Dti"))->date()
                << m_tela->findChild<QDateEdit*>(QStringLiteral("Dtf"))->date();
        ligacao = QStringLiteral(" and ");
    }
    if (!empresa.isEmpty()) {
        sql += ligacao + QStringLiteral("%1 = :%2").arg(QLatin1String(m_def.ColunaEmpresa)).arg(valores.size());
        valores << empresa.toInt();
    }
    sql += QStringLiteral(" order by ") + QLatin1String(m_def.Chave);
    TControlesDesligados desligados(Query);
    Query.Close();
    Query.SetSQL(sql);
    Query.Open(valores);
}

void TSelecaoGradeRel::Alternar()
{
    if (!Query.Active() || Query.IsEmpty())
        return;
    TField& check = Query.FieldByName(u"check");
    Query.Edit();
    check.SetAsString(check.AsString() == kMarca ? QStringLiteral(" ") : kMarca);
    Query.Post();
}

std::optional<QString> TSelecaoGradeRel::Lista() const
{
    QStringList codigos;
    if (Query.Active()) {
        auto& q = const_cast<TQuery&>(Query);
        TControlesDesligados desligados(q);
        // The walk moves the query's own cursor, so the user's row is remembered and restored
        // afterwards.
        const int atual = q.RecNo();
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(u"check").AsString() == kMarca)
                codigos << q.FieldByName(QString::fromLatin1(m_def.Chave)).AsString();
        if (atual > 0)
            q.SetRecNo(atual);
    }
    if (codigos.isEmpty()) {
        MostrarMensagem(QString::fromUtf8(m_def.MensagemVazia), tmInformacao);
        return std::nullopt;
    }
    return QStringLiteral("0,") + codigos.join(QLatin1Char(','));
}

} // namespace tavoren
