/*
 * Lists receivable installments in a grid and hands the chosen one's entry to the caller.
 * Selecionar() builds one query from the filter inputs and the search state, which is the column,
 * its caption, whether it is text, and the typed text. TeclarGrade() and AlteraSQL() change that
 * state and run the list again, as do the code filters when they are left after typing. Escolher()
 * ends the dialog by passing code and company to the callback given at construction.
 */
#include "UnCRecebBusca.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QDateTime>

namespace tavoren {

namespace {

// What each column of the list is read from and searched by; a date column is never the search column.
struct TColunaLoc {
    // The name of the column in the query's output. It has to equal the grid column's field name,
    // by which Coluna() finds the entry, and it is also what the list is ordered by.
    const char* Campo;
    // The same value as the WHERE clause can read it: output names such as razao or valor_parcela
    // are not visible there, so the source expression is repeated.
    const char* Expressao;
    enum { Numero, Texto, Data } Tipo;
};
const TColunaLoc kColunas[] = {
    {"cprcod", "cprcod", TColunaLoc::Numero},
    {"cpr_notafiscal", "cpr_notafiscal", TColunaLoc::Texto},
    {"cprdocnum",
     "cast(cprdocnum || case when coalesce(cprpgparc, '') = '' then '' else '-' || cprpgparc end as varchar(20))",
     TColunaLoc::Texto},
    {"cprdocserie", "cprdocserie", TColunaLoc::Texto},
    {"cprdlan", "cprdlan", TColunaLoc::Data},
    {"cprpgdvenc", "cprpgdvenc", TColunaLoc::Data},
    {"tcdes", "tcdes", TColunaLoc::Texto},
    {"valor_parcela", "round(cprpgv, 2)", TColunaLoc::Numero},
    {"cprparcod", "cprparcod", TColunaLoc::Numero},
    {"razao", "pardes", TColunaLoc::Texto},
    {"fantasia", "parfan", TColunaLoc::Texto},
    {"nossonumero", "cprpgnn", TColunaLoc::Texto},
    {"cprobs", "cast(cprobs as varchar(250))", TColunaLoc::Texto},
};

// Finds a column by its field name whatever the letter case, and gives null for a name that is not
// in the table.
const TColunaLoc* Coluna(const QString& campo)
{
    for (const TColunaLoc& c : kColunas)
        if (campo.compare(QLatin1String(c.Campo), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

} // namespace

TFormCRecebBusca::TFormCRecebBusca(std::function<void(int, int)> Escolher, QWidget* parent)
    : TFormBase(parent), DsLoc(&QueryLoc, false), m_escolher(std::move(Escolher))
{
    QueryLoc.Name = QStringLiteral("QueryLoc");
    QueryLoc.DeclararDinheiro({"valor_parcela", "valor_total"});
    Componentes.Construir(AreaCliente(), DeclaracaoFormCRecebBusca(), {{"loc", &DsLoc}});
    DBGridB = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridB"));
    EditCobDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCobDes"));
    // Several collection types may be picked at once: "VÁRIOS" and their codes in the description.
    if (auto* cobranca = EditCob->findChild<TCriadorLookup*>())
        cobranca->EscolhaMultipla = true;
    for (QLineEdit* e : {EditDev, EditUsu, EditEmp, EditCob, EditNota, EditNumDoc})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    TEventosControle::De(EditVl)->OnKeyPress = [this](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, EditVl->text(), false, false);
    };
    // A code changed and left runs the list again.
    for (QLineEdit* e : {EditDev, EditUsu, EditEmp, EditCob})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            // editingFinished comes both on Enter and on losing focus. The modified flag is
            // cleared before the list runs, so leaving the field again without typing does not
            // repeat the query.
            if (e->isModified()) {
                e->setModified(false);
                Selecionar();
            }
        });
    TEventosControle::De(DBGridB)->OnKeyPress = [this](QWidget*, QChar& k) { TeclarGrade(k); };
    // this-> is needed: inside the constructor the bare name is the callback parameter, already
    // moved into m_escolher, and not the method.
    DBGridB->OnDblClick = [this](TDBGrid&) { this->Escolher(); };
    DBGridB->OnTitleClick = [this](TDBGrid&, TColumn& c) {
        AlteraSQL(c);
        DBGridB->setFocus();
    };
    const QDateTime agora = QDateTime::currentDateTime();
    // The first period covers today and the seven days before it, both ends included, on the
    // launch date, since cbTDT starts at index 0.
    DTPVenc1->setDate(agora.addDays(-7).date());
    DTPVenc2->setDate(agora.date());
    cbTDT->setCurrentIndex(0);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Busca por COD:"));
}

void TFormCRecebBusca::Selecionar()
{
    // Not null here: m_coluna starts as "cprcod" and AlteraSQL() stores only names taken from the
    // table.
    const TColunaLoc* busca = Coluna(m_coluna);
    QString sql = QStringLiteral(
        "select distinct cprcod, cprempparcod, cast(cprdocnum || case when coalesce(cprpgparc, '') = '' then '' "
        "else '-' || cprpgparc end as varchar(20)) as cprdocnum, cprdocserie, cprdlan, cprparcod, pardes as razao, "
        "parfan as fantasia, round(cprvt, 2) as valor_total, round(cprpgv, 2) as valor_parcela, cprpgdvenc, "
        "cprpgnn as nossonumero, cast(cprobs as varchar(250)) as cprobs, cpr_notafiscal, cprpgtccod, tcdes "
        "from cpr join par on cprparcod = parcod and cprtipo in ('CRC','CRO','CRV') "
        "join cprpg on cprcod = cprpgcprcod and cprpgcprempparcod = cprempparcod and cprpgsta <> 'X' "
        "join tc on cprpgtccod = tccod "
        "where upper(cast(%1 as varchar(254))) like :0")
                      .arg(QLatin1String(busca->Expressao));
    // The search text: spaces match anything, and a text column matches it anywhere.
    QString padrao = m_texto;
    // On a text column "SILVA LTDA" becomes "%SILVA%LTDA%". On a number column "12" becomes "12%",
    // so it matches from the first digit. With nothing typed the pattern is a lone "%".
    padrao.replace(QLatin1Char(' '), QLatin1Char('%'));
    padrao += QLatin1Char('%');
    if (m_colunaTexto && !padrao.startsWith(QLatin1Char('%')))
        padrao.prepend(QLatin1Char('%'));
    QVariantList valores{padrao};
    // Adds a value and returns its own placeholder, so number and value stay paired even if two
    // calls in one expression are evaluated in either order. The pattern is :0, and the next value
    // becomes :1.
    const auto marcador = [&valores](const QVariant& v) {
        valores << v;
        return QStringLiteral(":%1").arg(valores.size() - 1);
    };
    if (!CheckQData->isChecked())
        sql += QStringLiteral(" and cast(%1 as date) between ")
                   .arg(cbTDT->currentIndex() == 1 ? QStringLiteral("cprpgdvenc") : QStringLiteral("cprdlan")) +
               marcador(DTPVenc1->date()) + QStringLiteral(" and ") + marcador(DTPVenc2->date());
    if (const QString t = EditNota->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and cpr_notafiscal = cast(") + marcador(t) + QStringLiteral(" as text)");
    if (const QString t = EditNumDoc->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and cprdocnum = ") + marcador(t.toInt());
    if (const QString t = EditNN->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and cprpgnn = cast(") + marcador(t) + QStringLiteral(" as text)");
    // The amount travels as text with four decimals and is compared as numeric: 150.5 is sent as
    // 150.5000 and equals a stored 150.50, with no floating-point comparison in the database.
    if (const QString t = EditVl->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and cprpgv = cast(") + marcador(QString::number(ConverterTextoNumero(t), 'f', 4)) +
               QStringLiteral(" as numeric)");
    // No company typed: the logged-in one's entries only.
    const QString empresa = EditEmp->text().trimmed();
    sql += QStringLiteral(" and cprempparcod = ") + marcador(empresa.isEmpty() ? Sessao().Empresa : empresa.toInt());
    if (const QString t = EditDev->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and cprparcod = ") + marcador(t.toInt());
    if (const QString t = EditCob->text().trimmed(); !t.isEmpty()) {
        // With several types the codes come from the description: "1, 3, 7" loses its spaces and
        // is bound as the array literal {1,3,7}. A single code is bound as an integer.
        if (t.compare(QStringLiteral("VÁRIOS"), Qt::CaseInsensitive) == 0)
            sql += QStringLiteral(" and cprpgtccod = any(cast(") +
                   marcador(QLatin1Char('{') + EditCobDes->text().remove(QLatin1Char(' ')) + QLatin1Char('}')) +
                   QStringLiteral(" as int[]))");
        else
            sql += QStringLiteral(" and cprpgtccod = ") + marcador(t.toInt());
    }
    if (const QString t = EditUsu->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and cprfunparcod = ") + marcador(t.toInt());
    // With "select distinct" the ordering must be by a column of the output, hence Campo and not
    // Expressao. The highest values come first, and the list stops at 200 rows.
    sql += QStringLiteral(" order by ") + QLatin1String(busca->Campo) + QStringLiteral(" desc limit 200");
    QueryLoc.Close();
    QueryLoc.SetSQL(sql);
    QueryLoc.SetParams(valores);
    AbrirDataSet(QueryLoc);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Busca por ") + m_titulo.toUpper() + QLatin1Char(':'));
    StatusBar1->DefinirTextoPainel(1, m_texto);
}

void TFormCRecebBusca::AlteraSQL(TColumn& Coluna_)
{
    const TColunaLoc* c = Coluna(Coluna_.FieldName);
    // An unknown column, a date column or the current one changes nothing, so the text typed so
    // far survives repeated calls on the same column.
    if (!c || c->Tipo == TColunaLoc::Data || m_coluna == QLatin1String(c->Campo))
        return;
    m_coluna = QString::fromLatin1(c->Campo);
    m_titulo = Coluna_.TitleCaption();
    m_colunaTexto = c->Tipo == TColunaLoc::Texto;
    // Text typed for the former column is dropped, because the new one may take other characters.
    m_texto.clear();
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Busca por ") + m_titulo.toUpper() + QLatin1Char(':'));
    StatusBar1->DefinirTextoPainel(1, m_texto);
    if (QueryLoc.Active())
        Selecionar();
}

void TFormCRecebBusca::TeclarGrade(QChar& Key)
{
    const QChar k = Key;
    // Cleared before any branch, so the key is consumed whether or not it is used.
    Key = QChar();
    if (k == QChar(13)) {
        Escolher();
        return;
    }
    if (k == QChar(27)) {
        QueryLoc.Close();
        SetModalResult(mrCancel);
        return;
    }
    // The selected column becomes the search column before the key is judged, since its kind
    // decides which characters are accepted and whether the text starts afresh.
    if (TColumn* c = DBGridB->SelectedColumn())
        AlteraSQL(*c);
    if (k == QChar(8))
        m_texto.chop(1);
    else if (!m_colunaTexto) {
        // A comma is stored as a dot, the decimal sign in the database's text form of a number:
        // "150,5" searches for "150.5%".
        if (k.isDigit() || k == QLatin1Char('.') || k == QLatin1Char(','))
            m_texto += k == QLatin1Char(',') ? QLatin1Char('.') : k;
        else
            return;
    } else if (k == QLatin1Char(' ')) {
        if (m_texto.isEmpty())
            return;
        m_texto += k;
    } else if (k.isLetterOrNumber() || QStringLiteral("\"&,-./\\_").contains(k))
        m_texto += k.toUpper();
    else
        return;
    Selecionar();
}

void TFormCRecebBusca::Escolher()
{
    // With no list open or no row in it the dialog stays open.
    if (!QueryLoc.Active() || QueryLoc.IsEmpty())
        return;
    // The callback runs before the dialog is closed, while the current row can still be read.
    if (m_escolher)
        m_escolher(QueryLoc[u"cprcod"].AsInteger(), QueryLoc[u"cprempparcod"].AsInteger());
    SetModalResult(mrOk);
}

} // namespace tavoren
