/*
 * Loads one month of a fiscal printer's SPED records into the sped_ tables. ImportarSPEDImpressora
 * has the printer's library write a file for each CFOP of the month's coupons, while
 * ImportarArquivoSPED takes a single existing file. Both ask first, then delete the period and
 * load it through LerArquivoSPED in one transaction, so a failure keeps the earlier rows. The
 * order of lines in a file matters: C400 sets the series, C405 the day and C460 the document
 * number that later rows carry.
 */
#include "UnImportacaoSPEDECF.h"

#include "LeituraArquivoImpressora.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/routines/EventosImpressoraFiscal.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"

#include "framework/data/DataSet.h"

#include <QFileInfo>

#include <algorithm>

namespace tavoren {

namespace {

// ExcluirPeriodoSPED builds its table and column names from this list, and the last branch of
// LerArquivoSPED takes whatever name has no branch of its own as C490. A name added here therefore
// needs both a table of the same pattern and its own branch.
const char* const kRegistros[] = {"C400", "C405", "C410", "C420", "C425", "C460", "C470", "C490"};

// The fields of a line after its record's name: "|C405|01012012|1|" gives "01012012", "1". A missing field reads
// empty.
class TCamposSPED {
public:
    explicit TCamposSPED(const QString& l) : m_campos(l.split(u'|')) {}
    QString Registro() const { return m_campos.value(1); }
    // Part 0 is the empty text before the first '|' and part 1 the name, hence the offset: in
    // "|C405|01012012|1|" field 1 is part 3.
    QString Texto(int i) const { return m_campos.value(i + 2); }
    int Inteiro(int i) const { return InteiroImportacao(Texto(i)); }
    // The readers ending in 0 turn an empty or malformed value into zero, where Inteiro and Numero
    // stop the file.
    int Inteiro0(int i) const
    {
        bool ok = false;
        const int v = Texto(i).trimmed().toInt(&ok);
        return ok ? v : 0;
    }
    // A number with ',' as its decimal separator, as a decimal text.
    QString Numero(int i) const
    {
        QString n;
        if (!numero(i, n))
            throw ELinhaImportacao(QStringLiteral("'%1' não é um valor numérico válido").arg(Texto(i)).toStdString());
        return n;
    }
    QString Numero0(int i) const
    {
        QString n;
        return numero(i, n) ? n : QStringLiteral("0");
    }
    // Reads ddmmyyyy: "01022012" gives year 2012, month 2, day 1.
    QDate Data(int i) const
    {
        const QString t = Texto(i).trimmed();
        auto parte = [&](int p, int n) {
            bool ok = false;
            const int v = t.mid(p, n).toInt(&ok);
            // Any length other than 8 zeroes all three parts, so DataImportacao refuses "1022012"
            // instead of a shifted date being stored.
            return ok && t.size() == 8 ? v : 0;
        };
        return DataImportacao(parte(4, 4), parte(2, 2), parte(0, 2), t);
    }

private:
    bool numero(int i, QString& n) const
    {
        const QString t = Texto(i).trimmed();
        n = QString(t).replace(u'.', QString()).replace(u',', u'.');
        bool ok = false;
        n.toDouble(&ok);
        return ok && !t.isEmpty();
    }
    QStringList m_campos;
};

// An all-zero number of 14 or 11 digits from an existing file is stored as an empty text; in a
// file just generated by the library it stays as it came.
QString CPFCNPJ(const QString& Texto, bool ArquivoExistente)
{
    if (ArquivoExistente && (Texto == QLatin1String("00000000000000") || Texto == QLatin1String("00000000000")))
        return {};
    return Texto;
}

bool ConfirmarSubstituicaoSPED(const QDate& Inicio, const QDate& Fim, const QString& Serie, bool& Existe)
{
    // Cleared here because the lookup that sets it does not run when the first question is
    // declined.
    Existe = false;
    return ConfirmarImportacaoPeriodo(Inicio, Fim, [&] {
        // Both bounds have to match exactly, as in the deletes. The two imports below use the
        // first and last day of the month, so they find each other's rows.
        Existe = ExisteRegistro(QStringLiteral("select * from sped_c400 where sped_c400_dti = :0 and "
                                               "sped_c400_dtf = :1 and sped_c400_ecf_fab = :2 limit 1"),
                                QVariantList{Inicio, Fim, Serie});
        return Existe;
    });
}

void ExcluirPeriodoSPED(TDatabase& Banco, const QDate& Inicio, const QDate& Fim, const QString& Serie)
{
    for (const char* r : kRegistros) {
        const QString t = QStringLiteral("sped_") + QString::fromLatin1(r).toLower();
        // C400 holds the series in its own column, sped_c400_ecf_fab; the other tables repeat it
        // under a longer name, such as sped_c405_c400_ecf_fab.
        const QString serie = t + (QLatin1String(r) == QLatin1String("C400") ? QStringLiteral("_ecf_fab")
                                                                              : QStringLiteral("_c400_ecf_fab"));
        // Table and column names cannot be bound as parameters, so they are put into the text from
        // the fixed list; the dates and the series are bound. The CFOP is not part of the
        // condition, so one call clears the period for all of them.
        ExecutarComando(Banco,
                        QStringLiteral("delete from %1 where %1_dti = :0 and %1_dtf = :1 and %2 = :2 ").arg(t, serie),
                        QVariantList{Inicio, Fim, Serie});
    }
}

// Takes the company and the first and last day. The cast compares whole days, so a coupon late on
// the last day still counts. The text must stay open at its end, since PrimeiroCFOPCuponsMes
// appends a limit, and the ordering makes that one row the lowest CFOP.
const QString kSQLCFOPs = QStringLiteral(
    "select distinct nficfopcod from nf join nfi on nfcod = nfinfcod join opnf on nfopnfcod = opnfcod "
    "where nfempparcod = :0 and opnfesp = 'CF' and opnfsta in ('GC','C') and opnftopnfcod <> 'AJ' "
    "and cast(nfcadhorario as date) between :1 and :2 order by nficfopcod");

void MostrarErroLeitura(const std::exception& e)
{
    MostrarMensagem(QStringLiteral("Erro ao escrever dados da impressora na Base de Dados.\r\n")
                        + QString::fromUtf8(e.what()),
                    tmAdvertencia);
}

// A file that is not there after the library ran: the whole month is rolled back.
class EArquivoAusente : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

// Inserts as it reads and opens no transaction itself. The caller supplies one, or a bad line
// would leave the lines before it stored.
void LerArquivoSPED(TDatabase& Banco, const QString& Arquivo, const QDate& Inicio, const QDate& Fim,
                    const QString& CFOP, bool ArquivoExistente, const TProgressoImportacao& Progresso)
{
    QString serie;
    // A record ahead of the first C405 gets this date, the zero of Delphi's TDateTime, rather than
    // a null.
    QVariant diaC405 = QDate(1899, 12, 30);
    QString numDoc;
    LerLinhasArquivo(
        Arquivo,
        [&](const QString& l) {
            // Position 1 skips the leading '|'. A line too short, or of another SPED record,
            // matches no name and is passed over without an error.
            const QString nome = l.mid(1, 4);
            if (std::none_of(std::begin(kRegistros), std::end(kRegistros),
                             [&](const char* r) { return nome == QLatin1String(r); }))
                return;
            const TCamposSPED c(l);
            // Built anew for each line, so it carries the series and day of the latest C400 and
            // C405. Its order is that of the first five columns in the inserts from C410 on.
            const QVariantList contexto{Inicio, Fim, serie, CFOP, diaC405};
            // An existing file may mix CFOPs, so each C470 and C490 line gives its own; a
            // generated file was asked for a single CFOP, which holds for all its lines.
            auto cfopRegistro = [&](int i) { return ArquivoExistente ? c.Texto(i) : CFOP; };
            if (nome == QLatin1String("C400")) {
                serie = c.Texto(2);
                ExecutarComando(Banco,
                                QStringLiteral("insert into sped_c400 (sped_c400_cod_mod, sped_c400_ecf_mod, "
                                               "sped_c400_ecf_fab, sped_c400_ecf_cx, sped_c400_dti, sped_c400_dtf, "
                                               "sped_c400_cfop) values (:0,:1,:2,:3,:4,:5,:6)"),
                                QVariantList{c.Texto(0), c.Texto(1), c.Texto(2), c.Texto(3), Inicio, Fim, CFOP});
            } else if (nome == QLatin1String("C405")) {
                const QDate dia = c.Data(0);
                // This insert binds its values one by one because contexto was built before the
                // date was read and still holds the previous day.
                diaC405 = dia;
                ExecutarComando(Banco,
                                QStringLiteral("insert into sped_c405 (sped_c405_dti, sped_c405_dtf, "
                                               "sped_c405_c400_ecf_fab, sped_c405_cfop, sped_c405_dt_doc, "
                                               "sped_c405_cro, sped_c405_crz, sped_c405_num_coo_fin, "
                                               "sped_c405_gt_fin, sped_c405_vl_brt) values "
                                               "(:0,:1,:2,:3,:4,:5,:6,:7,:8,:9)"),
                                QVariantList{Inicio, Fim, serie, CFOP, dia, c.Inteiro(1), c.Inteiro(2),
                                             c.Inteiro(3), c.Numero(4), c.Numero(5)});
            } else if (nome == QLatin1String("C410")) {
                ExecutarComando(Banco,
                                QStringLiteral("insert into sped_c410 (sped_c410_dti, sped_c410_dtf, "
                                               "sped_c410_c400_ecf_fab, sped_c410_cfop, sped_c410_c405_dt_doc, "
                                               "sped_c410_vl_pis, sped_c410_vl_cofins) values (:0,:1,:2,:3,:4,:5,:6)"),
                                contexto + QVariantList{c.Numero(0), c.Numero(1)});
            } else if (nome == QLatin1String("C420")) {
                // An unreadable totalizer number is stored as 0, but an unreadable accumulated
                // value stops the file.
                ExecutarComando(Banco,
                                QStringLiteral("insert into sped_c420 (sped_c420_dti, sped_c420_dtf, "
                                               "sped_c420_c400_ecf_fab, sped_c420_cfop, sped_c420_c405_dt_doc, "
                                               "sped_c420_cod_tot_par, sped_c420_vlr_acum_tot, sped_c420_nr_tot, "
                                               "sped_c420_descr_nr_tot) values (:0,:1,:2,:3,:4,:5,:6,:7,:8)"),
                                contexto + QVariantList{c.Texto(0), c.Numero(1), c.Inteiro0(2), c.Texto(3)});
            } else if (nome == QLatin1String("C425")) {
                ExecutarComando(Banco,
                                QStringLiteral("insert into sped_c425 (sped_c425_dti, sped_c425_dtf, "
                                               "sped_c425_c400_ecf_fab, sped_c425_cfop, sped_c425_c405_dt_doc, "
                                               "sped_c425_cod_item, sped_c425_qtd, sped_c425_unid, "
                                               "sped_c425_vl_item, sped_c425_vl_pis, sped_c425_vl_cofins) values "
                                               "(:0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10)"),
                                contexto + QVariantList{c.Texto(0), c.Numero(1), c.Texto(2), c.Numero(3),
                                                        c.Numero(4), c.Numero(5)});
            } else if (nome == QLatin1String("C460")) {
                // Kept as text for the items that follow. The C460 row itself stores an unreadable
                // number as 0, but a C470 under it converts this text strictly and stops the file.
                numDoc = c.Texto(2);
                // An empty date is stored as null, while one that is filled in must be valid. The
                // cast in the insert gives the null a type.
                const QVariant dia = c.Texto(3).trimmed().isEmpty() ? QVariant() : QVariant(c.Data(3));
                ExecutarComando(Banco,
                                QStringLiteral("insert into sped_c460 (sped_c460_dti, sped_c460_dtf, "
                                               "sped_c460_c400_ecf_fab, sped_c460_cfop, sped_c460_c405_dt_doc, "
                                               "sped_c460_cod_mod, sped_c460_cod_sit, sped_c460_num_doc, "
                                               "sped_c460_dt_doc, sped_c460_vl_doc, sped_c460_vl_pis, "
                                               "sped_c460_vl_cofins, sped_c460_cpf_cnpj, sped_c460_nom_adq) values "
                                               "(:0,:1,:2,:3,:4,:5,:6,:7,cast(:8 as date),:9,:10,:11,:12,:13)"),
                                contexto + QVariantList{c.Texto(0), c.Texto(1), c.Inteiro0(2), dia, c.Numero0(4),
                                                        c.Numero0(5), c.Numero0(6),
                                                        CPFCNPJ(c.Texto(7), ArquivoExistente), c.Texto(8)});
            } else if (nome == QLatin1String("C470")) {
                QVariantList v = contexto;
                // Element 3 of the context is the CFOP, replaced in a copy for this row. The
                // column sped_c470_cfop_registro takes the line's own CFOP in both cases and needs
                // it to be an integer.
                v[3] = cfopRegistro(6);
                ExecutarComando(Banco,
                                QStringLiteral("insert into sped_c470 (sped_c470_dti, sped_c470_dtf, "
                                               "sped_c470_c400_ecf_fab, sped_c470_cfop, sped_c470_c405_dt_doc, "
                                               "sped_c470_cod_item, sped_c470_qtd, sped_c470_qtd_canc, "
                                               "sped_c470_unid, sped_c470_vl_item, sped_c470_cst_icms, "
                                               "sped_c470_cfop_registro, sped_c470_aliq_icms, sped_c470_vl_pis, "
                                               "sped_c470_vl_cofins, sped_c470_c460_num_doc) values "
                                               "(:0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10,:11,:12,:13,:14,:15)"),
                                v + QVariantList{c.Texto(0), c.Numero0(1), c.Numero0(2), c.Texto(3), c.Numero(4),
                                                 c.Texto(5), c.Inteiro(6), c.Numero(7), c.Numero(8), c.Numero(9),
                                                 InteiroImportacao(numDoc)});
            } else {
                // C490 is the one name left here, as the filter at the top lets no unlisted record
                // through.
                QVariantList v = contexto;
                v[3] = cfopRegistro(1);
                ExecutarComando(Banco,
                                QStringLiteral("insert into sped_c490 (sped_c490_dti, sped_c490_dtf, "
                                               "sped_c490_c400_ecf_fab, sped_c490_cfop, sped_c490_c405_dt_doc, "
                                               "sped_c490_cst_icms, sped_c490_cfop_registro, sped_c490_aliq_icms, "
                                               "sped_c490_vl_opr, sped_c490_vl_bc_icms, sped_c490_vl_icms, "
                                               "sped_c490_cod_obs) values (:0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10,:11)"),
                                v + QVariantList{c.Texto(0), c.Inteiro(1), c.Numero(2), c.Numero(3), c.Numero(4),
                                                 c.Numero(5), c.Texto(6)});
            }
        },
        Progresso);
}

int PrimeiroCFOPCuponsMes(const QDate& Inicio, const QDate& Fim)
{
    // A null or empty value converts to 0, which ImportarArquivoSPED treats as no CFOP found.
    return AbrirConsultaValor(kSQLCFOPs + QStringLiteral(" limit 1"),
                              QVariantList{ObterCodigoEmpresa(), Inicio, Fim})
        .toInt();
}

void ImportarSPEDImpressora(int Mes, int Ano, const TProgressoImportacao& Progresso)
{
    QString serie;
    // The series read from the connected printer decides which stored rows are replaced, so
    // nothing goes on without it.
    if (!MostrarRetornoImpressoraFiscal(BibliotecaImpressoraFiscal().NumeroSerie(serie)))
        return;
    const QDate inicio(Ano, Mes, 1);
    // Stepping a month forward and a day back finds the last day for any length of month:
    // 2012-02-01, then 2012-03-01, then 2012-02-29.
    const QDate fim = inicio.addMonths(1).addDays(-1);
    QStringList cfops;
    TQuery q;
    q.SetSQL(kSQLCFOPs);
    q.SetParams(QVariantList{ObterCodigoEmpresa(), inicio, fim});
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        cfops << q.Fields(0).AsString();
    q.Close();
    // Without coupons in the month the run ends before any question or delete, and rows already
    // stored stay.
    if (cfops.isEmpty()) {
        MostrarMensagem(QStringLiteral("Importação de dados concluída com sucesso."), tmInformacao);
        return;
    }
    bool existe = false;
    if (!ConfirmarSubstituicaoSPED(inicio, fim, serie, existe))
        return;
    // Its destructor removes the folder and the generated files on every way out, errors included.
    TPastaTrabalho pasta;
    try {
        TAguarde aguarde(2);
        // One transaction spans the deletes and all the CFOPs: if the third file fails, the first
        // two are undone as well and the old rows come back.
        TControleTransacao::Executar(dbkuo(), [&] {
            // Has to stay ahead of the loop. Inside it, each pass would delete the rows just
            // loaded for the CFOPs before.
            ExcluirPeriodoSPED(dbkuo(), inicio, fim, serie);
            for (const QString& cfop : cfops) {
                const QString arquivo = pasta.Arquivo(QStringLiteral("%1_%2_%3.txt")
                                                          .arg(Ano)
                                                          .arg(ObterNomeMes(Mes), cfop));
                // With no earlier file of that name, the existence test below can be met only by
                // what the library writes in this pass.
                QFile::remove(arquivo);
                IBibliotecaImpressoraFiscal::TParametrosSped p{QString(),
                                                               arquivo,
                                                               inicio.toString(QStringLiteral("dd/MM/yyyy")),
                                                               fim.toString(QStringLiteral("dd/MM/yyyy")),
                                                               QStringLiteral("T"),
                                                               cfop,
                                                               QStringLiteral(" "),
                                                               QStringLiteral("00,00"),
                                                               QStringLiteral("00,00"),
                                                               QStringLiteral("Empresa"),
                                                               QStringLiteral("Municipio")};
                if (!MostrarRetornoImpressoraFiscal(BibliotecaImpressoraFiscal().GeraRegistrosSpedCompleto(p))) {
                    MostrarMensagem(QStringLiteral("Ocorreu um erro na Geração arquivo SPED ECF."), tmAdvertencia);
                    // Thrown rather than returned, because a plain return from the lambda would
                    // end the transaction as a success with the deletes done.
                    throw EAbortImportacao();
                }
                // The library can report success and still leave no file, so its return alone is
                // not enough.
                if (!QFileInfo::exists(arquivo))
                    throw EArquivoAusente(
                        (QStringLiteral("O arquivo :\"") + arquivo
                         + QStringLiteral("\" não existe, provavelmente ocorreu um erro na comunicação com a "
                                          "impressora.\r\nVerifique se ela está conectada/ligada e tente novamente."))
                            .toStdString());
                LerArquivoSPED(dbkuo(), arquivo, inicio, fim, cfop, false, Progresso);
            }
        });
    } catch (const EAbortImportacao&) {
        // The user has already been told, so this passes to the caller without a second message.
        throw;
    } catch (const EArquivoAusente& e) {
        // Caught ahead of std::exception, from which it derives, so that its text appears without
        // the database heading MostrarErroLeitura adds.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    } catch (const std::exception& e) {
        MostrarErroLeitura(e);
        return;
    }
    MostrarMensagem(QStringLiteral("Importação de dados concluída com sucesso."), tmInformacao);
}

void ImportarArquivoSPED(int Mes, int Ano, const QString& Arquivo, const QString& Serie,
                         const TProgressoImportacao& Progresso)
{
    const QDate inicio(Ano, Mes, 1);
    const QDate fim = inicio.addMonths(1).addDays(-1);
    const int cfop = PrimeiroCFOPCuponsMes(inicio, fim);
    bool existe = false;
    if (!ConfirmarSubstituicaoSPED(inicio, fim, Serie, existe))
        return;
    // Nothing has been deleted up to here, so a month without a CFOP or a missing file leaves the
    // stored rows alone.
    if (cfop < 1) {
        MostrarMensagem(QStringLiteral("Não foi possível encontrar o CFOP para o mês selecionado"), tmAdvertencia);
        return;
    }
    if (!QFileInfo::exists(Arquivo)) {
        MostrarMensagem(QStringLiteral("O arquivo :\"") + Arquivo
                            + QStringLiteral("\" não existe.\r\nVerifique se o arquivo foi gerado corretamente e tente "
                                             "novamente."),
                        tmAdvertencia);
        return;
    }
    try {
        TAguarde aguarde(2);
        TControleTransacao::Executar(dbkuo(), [&] {
            ExcluirPeriodoSPED(dbkuo(), inicio, fim, Serie);
            // The month's lowest CFOP goes on the records that carry none of their own; true makes
            // C470 and C490 use the one in each line.
            LerArquivoSPED(dbkuo(), Arquivo, inicio, fim, QString::number(cfop), true, Progresso);
        });
    } catch (const std::exception& e) {
        MostrarErroLeitura(e);
        return;
    }
    MostrarMensagem(QStringLiteral("Arquivo importado com sucesso."), tmInformacao);
}

} // namespace tavoren
