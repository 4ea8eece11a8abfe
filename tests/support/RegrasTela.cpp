#include "RegrasTela.h"
#include "EventosSuspensos.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "platform/PgConnection.h"

#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QSignalBlocker>
#include <QTest>

#include <map>

namespace tavoren::test {

namespace {

QString Nome(QWidget* tela, QWidget* w)
{
    const QLabel* l = tela->findChild<QLabel*>(QStringLiteral("Label_") + w->objectName());
    return w->objectName() + (l ? QStringLiteral(" (\"") + l->text() + QStringLiteral("\")") : QString());
}

// The text columns of the schema and their sizes (the widest of the tables that have a column of that name).
const QHash<QString, int>& TamanhosColunas()
{
    static QHash<QString, int> tamanhos;
    if (tamanhos.isEmpty()) {
        TQuery q(QStringLiteral("select column_name::text as coluna, max(character_maximum_length)::integer as tamanho "
                                "from information_schema.columns where table_schema = 'public' "
                                "and character_maximum_length is not null group by 1"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            tamanhos.insert(q[u"coluna"].AsString(), q[u"tamanho"].AsInteger());
    }
    return tamanhos;
}

// A statement that names what the schema lacks (a column, a table) or cannot be read: the server's class 42.
bool FaltaNoEsquema(const std::exception& e)
{
    const auto* p = dynamic_cast<const pg::PgError*>(&e);
    return p && p->sqlState().startsWith(QLatin1String("42"));
}

bool Editavel(TDBEdit* e)
{
    return !e->isHidden() && e->isEnabled() && !e->isReadOnly() && e->DataSource() && e->DataSource()->DataSet();
}

} // namespace

bool TituloDeColuna(const QString& titulo, const QString& expressao)
{
    const QString t = titulo.trimmed();
    if (t.isEmpty() || t.front().isLower() || t.contains(u'_'))
        return false;
    // The statement's own alias is its caption ("deppcod as Codigo"); a name the expression itself reads is not
    // ("uvecod" shown as "Uvecod", "case when tcbaidoc = ..." as "Tcbaidoc").
    static const QRegularExpression alias(QStringLiteral("\\s+as\\s+\"?[^\\s\"]+\"?\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString corpo = expressao;
    corpo.remove(alias);
    corpo.remove(QRegularExpression(QStringLiteral("'[^']*'"))); // a literal's words are no names
    const QRegularExpression nome(QStringLiteral("(^|[^a-z0-9_])") + QRegularExpression::escape(t.toLower())
                                  + QStringLiteral("($|[^a-z0-9_])"));
    return !corpo.toLower().contains(nome);
}

QStringList DatasQueRecusamDigitos(QWidget* tela)
{
    QStringList falhas;
    std::map<TDataSet*, std::vector<TDBEdit*>> porDataset;
    for (TDBEdit* e : tela->findChildren<TDBEdit*>())
        if (Editavel(e))
            porDataset[e->DataSource()->DataSet()].push_back(e);
    const QDate esperada(2010, 3, 1);
    for (auto& [ds, edits] : porDataset) {
        if (!ds->Active()) {
            try {
                ds->ReabrirComParametrosZerados();
            } catch (...) { // made by a search: no row to type on here
                continue;
            }
        }
        std::vector<TDBEdit*> datas;
        for (TDBEdit* e : edits)
            if (TField* f = e->Field(); f && !f->ReadOnly() && f->FieldKind() == TFieldKind::fkData
                                        && (f->DataType() == TFieldType::ftDate || f->DataType() == TFieldType::ftDateTime))
                datas.push_back(e);
        if (datas.empty())
            continue;
        std::vector<TDataSource*> fontes;
        for (TDBEdit* e : datas)
            if (std::find(fontes.begin(), fontes.end(), e->DataSource()) == fontes.end())
                fontes.push_back(e->DataSource());
        try {
            TEventosSuspensos suspensos(*ds, fontes);
            const bool editando = ds->IsEditing();
            if (!editando)
                ds->IsEmpty() ? ds->Append() : ds->Edit();
            for (TDBEdit* e : datas) {
                const QVariant antes = e->Field()->Value();
                e->selectAll();
                QTest::keyClicks(e, QStringLiteral("01032010"));
                try {
                    e->GravarCampo();
                    if (e->Field()->AsDate() != esperada)
                        falhas << Nome(tela, e) + QStringLiteral(": \"01032010\" ficou ") + e->Field()->AsString();
                } catch (const std::exception& x) {
                    falhas << Nome(tela, e) + QStringLiteral(": \"01032010\" recusado: ") + QString::fromUtf8(x.what());
                }
                if (editando)
                    e->Field()->SetValue(antes);
            }
            if (!editando)
                ds->Cancel();
        } catch (const std::exception& x) {
            falhas << Nome(tela, datas.front()) + QStringLiteral(": sem linha de amostra: ") + QString::fromUtf8(x.what());
        }
    }
    return falhas;
}

QStringList EditsAlemDaColuna(QWidget* tela)
{
    QStringList falhas;
    for (TDBEdit* e : tela->findChildren<TDBEdit*>()) {
        if (!Editavel(e))
            continue;
        TDataSet* ds = e->DataSource()->DataSet();
        if (!ds->Active()) {
            try {
                ds->ReabrirComParametrosZerados();
            } catch (...) {
                continue;
            }
            e->DataSource()->DataSet(); // the edit shows the opened field
        }
        TField* f = e->Field();
        if (!f || !f->IsText() || f->DataType() == TFieldType::ftMemo)
            continue;
        const int coluna = TamanhosColunas().value(f->FieldName().toLower(), 0);
        if (coluna > 0 && (e->maxLength() > coluna || f->Size() <= 0 || f->Size() > coluna))
            falhas << Nome(tela, e) + QStringLiteral(": toma %1 caracteres, a coluna %2 guarda %3")
                                          .arg(qMin(e->maxLength(), f->Size() > 0 ? f->Size() : e->maxLength()))
                                          .arg(f->FieldName())
                                          .arg(coluna);
    }
    return falhas;
}

QStringList CamposSemLegenda(QWidget* tela)
{
    QStringList falhas;
    const auto limpa = [](QString t) {
        t.remove(u'&');
        t = t.trimmed();
        while (t.endsWith(u':'))
            t.chop(1);
        return t.trimmed();
    };
    for (TDBEdit* e : tela->findChildren<TDBEdit*>()) {
        if (!Editavel(e))
            continue;
        const QLabel* l = tela->findChild<QLabel*>(QStringLiteral("Label_") + e->objectName());
        TDataSet* ds = e->DataSource()->DataSet();
        if (!l || limpa(l->text()).isEmpty())
            continue;
        if (!ds->Active()) {
            try {
                ds->ReabrirComParametrosZerados(); // its edits load their fields
            } catch (...) { // made by a search: no field yet, nothing to refuse
                continue;
            }
        }
        TField* f = e->Field();
        if (!f)
            continue;
        // A caption of the field's own ("DDD Fax" beside the label "DDD") names it as well as the label's.
        const QString nome = f->DisplayLabel().trimmed();
        if (nome.compare(e->DataField(), Qt::CaseInsensitive) == 0 || (nome.contains(u'_') && !nome.contains(u' ')))
            falhas << Nome(tela, e) + QStringLiteral(": o campo ") + e->DataField() + QStringLiteral(" se chama \"")
                          + nome + u'"';
    }
    return falhas;
}

QStringList BuscasQueFalham(QWidget* tela)
{
    QStringList falhas;
    const QList<TCriadorLookup*> lookups = tela->findChildren<TCriadorLookup*>();
    // Every code filled in, as a clerk who chose the levels above would have them.
    std::vector<std::pair<QLineEdit*, QString>> textos;
    for (TCriadorLookup* l : lookups)
        if (QLineEdit* c = l->Codigo()) {
            textos.push_back({c, c->text()});
            const QSignalBlocker bloqueio(c);
            c->setText(QStringLiteral("1"));
        }
    for (TCriadorLookup* l : lookups) {
        QLineEdit* codigo = l->Codigo();
        if (!codigo)
            continue;
        const QString nome = Nome(tela, codigo);
        QVariantList valores;
        try {
            valores = l->Valores();
        } catch (...) { // values the record lacks: the lookup refuses before any statement
            continue;
        }
        if (const QString sql = l->SQL(1); !sql.trimmed().isEmpty()) {
            try {
                AbrirConsultaValorPorNumero(dbkuo(), sql, QVariantList{QStringLiteral("1")} + valores);
            } catch (const std::exception& x) {
                if (FaltaNoEsquema(x))
                    falhas << nome + QStringLiteral(" pelo código: ") + QString::fromUtf8(x.what());
            }
        }
        TConsultaBusca listagem;
        try {
            listagem = l->Listagem();
        } catch (...) {
            continue;
        }
        if (listagem.SQL().trimmed().isEmpty())
            continue;
        TFormL f;
        try {
            f.DefinirBusca(listagem);
            DefinirPadraoBusca(f.QueryLoc, QStringLiteral("%"));
            f.QueryLoc.Open();
        } catch (const std::exception& x) {
            if (FaltaNoEsquema(x))
                falhas << nome + QStringLiteral(" na lista: ") + QString::fromUtf8(x.what());
            continue;
        }
        MontarColunas(f, nullptr, true, false);
        const bool escrita = listagem.Colunas().isEmpty();
        const QList<TColunaBusca>& colunas = f.Busca().Colunas();
        for (int c = 0; c < f.DBGridB->ColumnCount(); ++c) {
            const QString titulo = f.DBGridB->Columns(c)->TitleCaption();
            QString expressao = c < colunas.size() ? colunas[c].Expressao : f.DBGridB->Columns(c)->FieldName;
            // A written statement's columns are named by its result: an alias there is the statement's caption.
            if (escrita && listagem.SQL().contains(QRegularExpression(
                               QStringLiteral("\\bas\\s+\"?") + QRegularExpression::escape(expressao) + QStringLiteral("\\b"),
                               QRegularExpression::CaseInsensitiveOption)))
                expressao = QStringLiteral("? as ") + expressao;
            if (f.DBGridB->Columns(c)->Visible() && !TituloDeColuna(titulo, expressao))
                falhas << nome + QStringLiteral(" lista com a coluna ") + expressao + QStringLiteral(" titulada \"")
                              + titulo + u'"';
        }
    }
    for (const auto& [c, t] : textos) {
        const QSignalBlocker bloqueio(c);
        c->setText(t);
    }
    return falhas;
}

} // namespace tavoren::test
