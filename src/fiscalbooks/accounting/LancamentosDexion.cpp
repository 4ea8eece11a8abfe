/*
 * Builds the Dexion postings file in three stages: read entries, titles and movements in one
 * snapshot, join them in memory by company and code, then write one text in a single go. An
 * entry's line is followed by the lines of its settled titles, each with the line of its cash
 * movement when there is one. The formatting helpers address columns by position, so the order of
 * the columns in the three statements and the numbers used in the generating function must change
 * together. The parties without accounting codes are listed in the result but do not stop the
 * file.
 */
#include "LancamentosDexion.h"

#include "fiscalbooks/electronicbook/EscritorLivroFiscal.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/routines/ImpressaoTexto.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

#include <stdexcept>

namespace tavoren {

namespace {

// The open entries of the period, with the party's codes (the supplier row's when there is one).
const char* const kLancamentos =
    "select c.cprempparcod as emp, c.cprcod as cpr, c.cprparcod as parceiro, c.cprdocnum as docnum,"
    " ct.conta_conta_contabil as debito,"
    " case when f.forparcod is not null then f.forcodcont else cl.clicodcont end as credito,"
    " case when f.forparcod is not null then f.forcodhistcont else cl.clicodhistcont end as historico,"
    " ct.conta_descricao as conta, date(c.cprdlan) as data, c.cprvt as valor, c.cprobs as obs"
    " from cpr c join conta ct on ct.conta_id = c.cpr_conta_id"
    " left join cli cl on cl.cliparcod = c.cprparcod left join forn f on f.forparcod = c.cprparcod"
    " where c.cprsta = 'A' and (cast(:0 as integer) = 0 or c.cprempparcod = :0)"
    " and date(c.cprdemi) between cast(:1 as date) and cast(:2 as date)";

// The entries' titles settled, in their own company.
const char* const kTitulos =
    "select cd.cdecprpgcprempparcod as emp, cd.cdecprpgcprcod as cpr, cd.cdedoccod as doc,"
    " case when f.forparcod is not null then f.forcodcont else cl.clicodcont end as debito,"
    " case when f.forparcod is not null then f.forcodhistcont else cl.clicodhistcont end as historico,"
    " d.doc_notafiscal as nfnum, ct.conta_descricao as conta, d.docdemi as data,"
    " d.docv + d.docjurosb - d.docdescb as valor, d.docobs as obs"
    " from cpr c join cde cd on cd.cdecprpgcprempparcod = c.cprempparcod and cd.cdecprpgcprcod = c.cprcod"
    " join doc d on d.docempparcod = cd.cdecprpgcprempparcod and d.doccod = cd.cdedoccod and d.docsta = 'BA'"
    " left join conta ct on ct.conta_id = d.doc_conta_id"
    " left join cli cl on cl.cliparcod = d.docdevparcod left join forn f on f.forparcod = d.docdevparcod"
    " where c.cprsta = 'A' and (cast(:0 as integer) = 0 or c.cprempparcod = :0)"
    " and date(c.cprdemi) between cast(:1 as date) and cast(:2 as date)"
    " order by cd.cdecprpgcprempparcod, cd.cdecprpgcprcod, cd.cdecprpgcod, cd.cdedoccod";

// The first settled movement of each of those titles through a desk with an accounting account (no transfer).
const char* const kMovimentos =
    "select distinct on (m.cxmvempparcod, m.cxmvdoccod) m.cxmvempparcod as emp, m.cxmvdoccod as doc,"
    " x.cx_conta_contabil as credito,"
    " case when f.forparcod is not null then f.forcodhistcont else cl.clicodhistcont end as historico,"
    " m.cxmvnumdoc as numdoc, ct.conta_descricao as conta, m.cxmv_d_conc as data, m.cxmvv as valor, m.cxmvobs as obs"
    " from cxmv m join cx x on x.cxcod = m.cxmvcxcod"
    " left join tcxmv t on t.tcxmvcod = m.cxmvtcxmvcod"
    " left join doc d on d.docempparcod = m.cxmvempparcod and d.doccod = m.cxmvdoccod"
    " left join conta ct on ct.conta_id = m.cxmv_conta_id"
    " left join cli cl on cl.cliparcod = coalesce(nullif(m.cxmvparcod, 0), d.docdevparcod)"
    " left join forn f on f.forparcod = coalesce(nullif(m.cxmvparcod, 0), d.docdevparcod)"
    " where m.cxmvsta = 'B' and x.cx_conta_contabil is not null and coalesce(t.tcxmvsigla, '') <> 'TR'"
    " and (m.cxmvempparcod, m.cxmvdoccod) in (select cd.cdecprpgcprempparcod, cd.cdedoccod"
    " from cpr c join cde cd on cd.cdecprpgcprempparcod = c.cprempparcod and cd.cdecprpgcprcod = c.cprcod"
    " where c.cprsta = 'A' and (cast(:0 as integer) = 0 or c.cprempparcod = :0)"
    " and date(c.cprdemi) between cast(:1 as date) and cast(:2 as date))"
    " order by m.cxmvempparcod, m.cxmvdoccod, m.cxmvcod";

// A text of a field: a "|" or a run of line breaks becomes one blank, so the line stays one line of fifteen fields.
QString Texto(const pg::Result& r, int l, int c)
{
    if (r.isNull(l, c))
        return QString();
    static const QRegularExpression quebras(QStringLiteral("[\\r\\n]+"));
    return r.text(l, c).replace(quebras, QStringLiteral(" ")).replace(QLatin1Char('|'), QLatin1Char(' ')).trimmed();
}

// A NULL amount is replaced by "0" before formatting, so the field comes out as a zero amount and
// not as an empty one.
QString Valor(const pg::Result& r, int l, int c) { return CampoNumerico(r.isNull(l, c) ? "0" : r.rawValue(l, c), 2); }

QString Data(const pg::Result& r, int l, int c)
{
    // The first ten characters hold the ISO date, with or without a time after it: 2024-03-05
    // becomes 050324. NULL gives an empty field.
    return r.isNull(l, c) ? QString()
                          : QDate::fromString(r.text(l, c).left(10), Qt::ISODate).toString(QStringLiteral("ddMMyy"));
}

// Gathers the whole file in memory and numbers the lines itself, so the last line's number equals
// Quantas() and nothing is on disk until the text is complete.
class TLinhas {
public:
    void Escrever(const QString& debito, const QString& credito, const QString& historico, const QString& complemento,
                  const QString& data, const QString& valor, const QString& obs)
    {
        // Four empty fields come first, so debit is field 5, credit 6, history 7, the complement
        // 10, date 11, amount 12, the note 13 and the line number 15. The numbering runs through
        // the whole file and does not restart at an entry.
        m_texto += QStringLiteral("||||") + debito + u'|' + credito + u'|' + historico + QStringLiteral("|N|N|")
                   + complemento + u'|' + data + u'|' + valor + u'|' + obs + QStringLiteral("|N|")
                   + QString::number(++m_n) + QStringLiteral("|\r\n");
    }
    int Quantas() const { return m_n; }
    const QString& TextoTodo() const { return m_texto; }

private:
    QString m_texto;
    int m_n = 0;
};

pg::Result Executar(TDatabase& b, const char* sql, const QVariantList& v)
{
    // The values are listed in the order of the markers: company, first day, last day. The same
    // list serves the three statements, and :0 occurs twice in each.
    const QString texto = QString::fromLatin1(sql);
    return ExecutarSQL(b, texto, ValoresPorNumeroMarcador(texto, v));
}

// Nothing is written: the snapshot is undone at the end.
class TInstantaneoLancamentos {
public:
    explicit TInstantaneoLancamentos(TDatabase& b) : m_b(b)
    {
        // The rollback at the end would also undo the work of a transaction someone else had
        // opened, so the run refuses to start inside one.
        if (m_b.InTransaction())
            throw std::runtime_error("O arquivo não pode ser gerado durante outra operação em andamento no banco.");
        m_b.Exec("begin transaction isolation level repeatable read, read only");
    }
    ~TInstantaneoLancamentos()
    {
        // The destructor may run while an exception is already on its way up; a second one leaving
        // it would end the program, so a failed rollback is swallowed.
        try {
            m_b.Rollback();
        } catch (...) {
        }
    }

private:
    TDatabase& m_b;
};

// Company and code from columns 0 and 1, which is why the statements begin with those two. The
// company is part of the key because the same code may exist in two companies when the run covers
// them all.
QString Chave(const pg::Result& r, int l) { return r.text(l, 0) + u'|' + r.text(l, 1); }

} // namespace

QString NomeArquivoLancamentosDexion(const QDate& Inicio, const QDate& Fim)
{
    return QStringLiteral("Exportacao_%1_%2.txt")
        .arg(Inicio.toString(QStringLiteral("ddMMyyyy")), Fim.toString(QStringLiteral("ddMMyyyy")));
}

TResultadoLancamentosDexion GerarLancamentosDexion(TDatabase& Banco, const TParametrosLancamentosDexion& p,
                                                   const std::function<void(int, int)>& Progresso)
{
    TResultadoLancamentosDexion resultado;
    const QVariantList valores{p.Empresa, p.Inicio, p.Fim};
    pg::Result lancamentos, titulos, movimentos;
    {
        // The snapshot lives just for this block. The results are held in memory, so formatting
        // and writing happen with the transaction already closed.
        TInstantaneoLancamentos instantaneo(Banco);
        // This order decides the order of the file: by entry code, then company. The other two
        // statements need not follow it, as their rows are found by key.
        lancamentos = Executar(Banco, (QByteArray(kLancamentos) + " order by c.cprcod, c.cprempparcod").constData(),
                               valores);
        // No entry means no file: Arquivo stays empty, which is how the caller tells this case,
        // and the other two statements are not run.
        if (lancamentos.rows() == 0)
            return resultado;
        titulos = Executar(Banco, kTitulos, valores);
        movimentos = Executar(Banco, kMovimentos, valores);
    }
    QHash<QString, QList<int>> titulosDe; // company|entry -> rows of titulos
    // Rows are appended in the statement's order, so an entry's titles come out by installment and
    // then by title code.
    for (int l = 0; l < titulos.rows(); ++l)
        titulosDe[Chave(titulos, l)] << l;
    QHash<QString, int> movimentoDe; // company|title -> row of movimentos
    // The statement keeps one row per company and title, the movement with the lowest code, so an
    // insert here replaces nothing.
    for (int l = 0; l < movimentos.rows(); ++l)
        movimentoDe.insert(Chave(movimentos, l), l);

    const int n = lancamentos.rows();
    QStringList semDebito, semCredito;
    for (int l = 0; l < n; ++l) {
        // Tested on the cleaned text, so an account made of blanks counts as missing just like
        // NULL. The message is added per entry, so a party with three entries appears three times.
        if (Texto(lancamentos, l, 4).isEmpty())
            semDebito << QStringLiteral("*** Parceiro %1 sem conta de débito cadastrada").arg(lancamentos.text(l, 2));
        if (Texto(lancamentos, l, 5).isEmpty())
            semCredito << QStringLiteral("*** Parceiro %1 sem conta de credito cadastrada").arg(lancamentos.text(l, 2));
    }
    resultado.Validacao << QStringLiteral("** Validação") << QString() << QStringLiteral("** Conta Debito") << semDebito
                        << QString() << QStringLiteral("** Conta Credito") << semCredito << QString()
                        << QStringLiteral("** Fim das validações");

    TLinhas linhas;
    for (int l = 0; l < n; ++l) {
        // An entry without a history code gets "0"; for titles and movements the field stays
        // empty.
        const QString historico = lancamentos.isNull(l, 6) || Texto(lancamentos, l, 6).isEmpty()
                                      ? QStringLiteral("0")
                                      : Texto(lancamentos, l, 6);
        // The entry debits its own account and credits the party's.
        linhas.Escrever(Texto(lancamentos, l, 4), Texto(lancamentos, l, 5), historico,
                        QStringLiteral("NFe: ") + Texto(lancamentos, l, 3) + QStringLiteral(" Conta:")
                            + Texto(lancamentos, l, 7),
                        Data(lancamentos, l, 8), Valor(lancamentos, l, 9), Texto(lancamentos, l, 10));
        for (int t : titulosDe.value(Chave(lancamentos, l))) {
            // The settled title debits the party's account, the one the entry credited, and leaves
            // the credit side empty for the movement's line.
            linhas.Escrever(Texto(titulos, t, 3), QString(), Texto(titulos, t, 4),
                            QStringLiteral("NFe: ") + Texto(titulos, t, 5) + QStringLiteral(" Conta:") + Texto(titulos, t, 6),
                            Data(titulos, t, 7), Valor(titulos, t, 8), Texto(titulos, t, 9));
            // Titles are keyed by columns 0 and 2 here, company and title, since column 1 is the
            // entry. The default of -1 marks a title with no movement through a desk that has an
            // accounting account; its own line stands alone.
            const int m = movimentoDe.value(titulos.text(t, 0) + u'|' + titulos.text(t, 2), -1);
            if (m < 0)
                continue;
            // The desk's account is credited, closing the pair opened by the title's line.
            linhas.Escrever(QString(), Texto(movimentos, m, 2), Texto(movimentos, m, 3),
                            QStringLiteral("NFe: ") + Texto(movimentos, m, 4) + QStringLiteral(" Conta:")
                                + Texto(movimentos, m, 5),
                            Data(movimentos, m, 6), Valor(movimentos, m, 7), Texto(movimentos, m, 8));
        }
        if (Progresso)
            Progresso(l + 1, n);
    }
    const QString caminho = QDir(p.Pasta).filePath(NomeArquivoLancamentosDexion(p.Inicio, p.Fim));
    QSaveFile arquivo(caminho);
    // The steps run in order and stop at the first failure. Until commit() succeeds the final name
    // is untouched, so a failed run leaves an earlier file of the same period as it was.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(TextoWindows1252(linhas.TextoTodo())) < 0
        || !arquivo.commit())
        throw std::runtime_error(("Não foi possível gravar o arquivo \"" + caminho + "\": " + arquivo.errorString())
                                     .toStdString());
    // Filled in after the commit, so a result with a name in Arquivo means the file is in place.
    resultado.Arquivo = caminho;
    resultado.Lancamentos = n;
    resultado.Linhas = linhas.Quantas();
    return resultado;
}

} // namespace tavoren
