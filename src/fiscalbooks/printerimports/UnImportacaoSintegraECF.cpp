/*
 * Fixed-width Sintegra lines become table rows here, either from a file given for one month or
 * from the reports the attached printer writes month by month. Both paths meet in
 * LerArquivoSintegra, which draws one file id, lets LinhaSintegra pick the insert and its values
 * by the line's type, and runs each insert in the transaction its caller opened. The import of an
 * existing file first removes the earlier one found for the period and serial. The printer import
 * walks forward from the last month stored for the serial and gives its outcome in `Status`.
 */
#include "UnImportacaoSintegraECF.h"

#include "LeituraArquivoImpressora.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/routines/EventosImpressoraFiscal.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"

#include <QFileInfo>

namespace tavoren {

namespace {

// Positions count from 1, as the layout gives them.
QString Campo(const QString& l, int Posicao, int Largura)
{
    // A line shorter than the layout raises nothing here: mid() returns what is left of the field,
    // or an empty string past the end.
    return l.mid(Posicao - 1, Largura);
}

// Blank, non-numeric and overflowing text all give `Padrao`.
int InteiroOu(const QString& Texto, int Padrao)
{
    bool ok = false;
    const int v = Texto.trimmed().toInt(&ok);
    return ok ? v : Padrao;
}

// Blank text is not a number, and neither is one with a sign or a separator; the rate helpers
// below rely on this to tell a rate from a situation code.
bool Numerica(const QString& Texto)
{
    const QString t = Texto.trimmed();
    bool ok = !t.isEmpty();
    for (QChar c : t)
        ok = ok && c.isDigit();
    return ok;
}

// A rate of 4 digits with 2 implied decimals; a code that is not a number ("F", "I", "N", "CANC") reads 12.00.
QString Aliquota(const QString& Texto)
{
    // "1800" reads 18.00. A blank field fails Numerica as well and so also reads 12.00.
    return DecimalImplicito(Numerica(Texto) ? Texto.trimmed() : QStringLiteral("1200"), 2);
}

// The tax situation code of a rate field as the file gave it ("F", "I", "N", "CANC", "DESC", "ISS"), null for a
// rate: the company's Sintegra file writes it back unchanged.
QVariant Situacao(const QString& Texto)
{
    return Numerica(Texto) || Texto.trimmed().isEmpty() ? QVariant() : QVariant(Texto.trimmed());
}

qint64 Centavos(const QString& Decimal)
{
    // Rounding is needed because the product can fall just under the whole cent: 0.29 * 100 is
    // 28.999999999999996 in a double and would be cut to 28.
    return qRound64(Decimal.toDouble() * 100);
}

// The ICMS of a line left at 0 while its base and rate are above 0: base times rate / 100, cut to the cent. A
// situation code is no rate: its line has no ICMS to complete.
QString ICMSCompleto(const QString& Valor, const QString& Base, const QString& Aliq, const QString& Campo)
{
    // `Campo` is the raw field of the file. It has to be tested besides `Aliq`, because Aliquota
    // has already turned a code such as "F" into 12.00, which would pass for a real rate.
    if (!Numerica(Campo) || Centavos(Valor) > 0 || Centavos(Base) <= 0 || Centavos(Aliq) <= 0)
        return Valor;
    // Both factors are in hundredths, hence the division by 10000. Base 150.55 at 18.00: 15055 *
    // 1800 / 10000 = 2709, that is 27.09, where the exact product is 27.099.
    const qint64 centavos = Centavos(Base) * Centavos(Aliq) / 10000;
    return DecimalImplicito(QString::number(centavos), 2);
}

QDate DataDia(const QString& l, int PosAno, int PosMes, int PosDia)
{
    // The three parts are placed separately because the records hold the date year first; `texto`
    // is the same date put as day/month/year. A part that is not a number goes on as 0.
    const QString texto = Campo(l, PosDia, 2) + u'/' + Campo(l, PosMes, 2) + u'/' + Campo(l, PosAno, 4);
    return DataImportacao(InteiroOu(Campo(l, PosAno, 4), 0), InteiroOu(Campo(l, PosMes, 2), 0),
                          InteiroOu(Campo(l, PosDia, 2), 0), texto);
}

// The four leading values of the 60M, 60A, 60D and 60I rows: type, subtype, day and serial.
QVariantList Cabecalho60(const QString& l)
{
    // The serial keeps the padding of its 20 positions, which is why the lookups by serial trim
    // both sides.
    return {InteiroOu(Campo(l, 1, 2), 60), Campo(l, 3, 1), QDateTime(DataDia(l, 4, 8, 10), QTime(0, 0)),
            Campo(l, 12, 20)};
}

// In this and the following inserts :0 is the file id and the other values bind by position, so a
// column added or moved here needs the same change in the value list of LinhaSintegra.
const QString kInsert60M = QStringLiteral(
    "Insert into sint60m (sint60m_id,sint60m_arqid,sint60m_tip,sint60m_subtip,sint60m_dtemi,sint60m_numserie,"
    "sint60m_numordem,sint60m_modelodocfiscal,sint60m_contadoridia,sint60m_contadorfdia,sint60m_contadorz,"
    "sint60m_contadorreinicio,sint60m_valorvendabruta,sint60m_totalgeral) values ((select nextval('seq_sint60m')),"
    ":0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10,:11,:12)");
const QString kInsert60A = QStringLiteral(
    "Insert into sint60a ( sint60a_id,sint60a_arqid,sint60a_tip,sint60a_subtip,sint60a_dtemi,sint60a_numserie,"
    "sint60a_staliq,sint60a_totalparcial,sint60a_excluido,sint60a_isento,sint60a_sittrib) values ((select "
    "nextval('seq_sint60a')),:0,:1,:2,:3,:4,:5,:6,:7,:8,:9)");
// Without the two marks the situation code moves from :9 to :7, so this statement fits only the
// shorter value list of the printer's variant.
const QString kInsert60AImpressora = QStringLiteral(
    "Insert into sint60a ( sint60a_id,sint60a_arqid,sint60a_tip,sint60a_subtip,sint60a_dtemi,sint60a_numserie,"
    "sint60a_staliq,sint60a_totalparcial,sint60a_sittrib) values ((select nextval('seq_sint60a')),:0,:1,:2,:3,:4,:5,"
    ":6,:7)");
const QString kInsert60D = QStringLiteral(
    "Insert into sint60d(  sint60d_id,sint60d_arqid,sint60d_tip,sint60d_subtip,sint60d_dtemi,sint60d_numserie,"
    "sint60d_codpro,sint60d_qtde,sint60d_valor,sint60d_bcicms,sint60d_staliq,sint60d_vicms,sint60d_sittrib) values "
    "((select nextval('seq_sint60d')),:0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10,:11)");
const QString kInsert60I = QStringLiteral(
    "Insert into sint60i( sint60i_id,sint60i_arqid,sint60i_tip,sint60i_subtip,sint60i_dtemi,sint60i_numserie,"
    "sint60i_modelodocfiscal,sint60i_numordem,sint60i_numitem,sint60i_codpro,sint60i_qtde,sint60i_valor,"
    "sint60i_bcicms,sint60i_staliq,sint60i_vicms,sint60i_excluido,sint60i_sittrib) values ((select "
    "nextval('seq_sint60i')),:0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10,:11,:12,:13,:14,:15)");
// 60R rows carry a month and a year but no serial, and rows of type 75 have none either: the file
// id is what ties them to an import.
const QString kInsert60R = QStringLiteral(
    "Insert into sint60r ( sint60r_id,sint60r_arqid,sint60r_tip,sint60r_subtip,sint60r_mes,sint60r_ano,"
    "sint60r_codpro,sint60r_qtde,sint60r_valor,sint60r_bcicms,sint60r_staliq,sint60r_sittrib) values ((select "
    "nextval('seq_sint60r')),:0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10)");
const QString kInsert75 = QStringLiteral(
    "Insert into sint75 (sint75_id,sint75_arqid,sint75_tip,sint75_dti,sint75_dtf,sint75_codpro,sint75_codncm,"
    "sint75_desc,sint75_un,sint75_aliqipi,sint75_aliqicms,sint75_percredbcicms,sint75_bcicmsst) values ((select "
    "nextval('seq_sint75')),:0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10,:11)");

// One line's statement and values; false for a line of another kind.
bool LinhaSintegra(const QString& l, TVarianteSintegra Variante, const QVariant& ArqId, QString& SQL,
                   QVariantList& v)
{
    // Types 60x need three characters to be told apart; 75 is matched on two, since its date
    // begins at the third position.
    const QString tipo = l.left(3);
    if (tipo == QLatin1String("60M")) {
        SQL = kInsert60M;
        // The assignment drops the values of the line before, as the caller passes the same list
        // for each line.
        v = QVariantList{ArqId} + Cabecalho60(l);
        v << InteiroImportacao(Campo(l, 32, 3)) << Campo(l, 35, 2) << InteiroImportacao(Campo(l, 37, 6))
          << InteiroImportacao(Campo(l, 43, 6)) << InteiroImportacao(Campo(l, 49, 6))
          << InteiroImportacao(Campo(l, 55, 3)) << DecimalImplicito(Campo(l, 58, 16), 2)
          << DecimalImplicito(Campo(l, 74, 16), 2);
    } else if (tipo == QLatin1String("60A")) {
        const QString aliq = Campo(l, 32, 4);
        v = QVariantList{ArqId} + Cabecalho60(l);
        v << Aliquota(aliq) << DecimalImplicito(Campo(l, 36, 12), 2);
        if (Variante == TVarianteSintegra::Arquivo) {
            // "CANC" fills the four positions and is compared as it stands, while "I" comes padded
            // and must be trimmed. A "CANC" line is stored with rate 12.00, cancelled S, exempt N
            // and situation "CANC".
            SQL = kInsert60A;
            v << QString(aliq == QLatin1String("CANC") ? u'S' : u'N')
              << QString(aliq.trimmed() == QLatin1String("I") ? u'S' : u'N');
        } else {
            SQL = kInsert60AImpressora;
        }
        v << Situacao(aliq);
    } else if (tipo == QLatin1String("60D")) {
        SQL = kInsert60D;
        // `campo` keeps the raw rate field next to the converted `aliq`: ICMSCompleto and Situacao
        // both need to know whether the file gave a rate or a code.
        const QString base = DecimalImplicito(Campo(l, 75, 16), 2), campo = Campo(l, 91, 4), aliq = Aliquota(campo);
        v = QVariantList{ArqId} + Cabecalho60(l);
        v << Campo(l, 32, 14) << DecimalImplicito(Campo(l, 46, 13), 3) << DecimalImplicito(Campo(l, 59, 16), 2)
          << base << aliq << ICMSCompleto(DecimalImplicito(Campo(l, 95, 13), 2), base, aliq, campo)
          << Situacao(campo);
    } else if (tipo == QLatin1String("60I")) {
        SQL = kInsert60I;
        // Same scheme as 60D with narrower amounts. The cancelled mark is written for both
        // variants here, unlike in 60A.
        const QString base = DecimalImplicito(Campo(l, 83, 12), 2), campo = Campo(l, 95, 4), aliq = Aliquota(campo);
        v = QVariantList{ArqId} + Cabecalho60(l);
        v << Campo(l, 32, 2) << InteiroImportacao(Campo(l, 34, 6)) << InteiroImportacao(Campo(l, 40, 3))
          << Campo(l, 43, 14) << DecimalImplicito(Campo(l, 57, 13), 3) << DecimalImplicito(Campo(l, 70, 13), 2)
          << base << aliq << ICMSCompleto(DecimalImplicito(Campo(l, 99, 12), 2), base, aliq, campo)
          << QString(campo == QLatin1String("CANC") ? u'S' : u'N') << Situacao(campo);
    } else if (tipo == QLatin1String("60R")) {
        SQL = kInsert60R;
        v = {ArqId, InteiroOu(Campo(l, 1, 2), 60), Campo(l, 3, 1), InteiroImportacao(Campo(l, 4, 2)),
             InteiroImportacao(Campo(l, 6, 4)), Campo(l, 10, 14), DecimalImplicito(Campo(l, 24, 13), 3),
             DecimalImplicito(Campo(l, 37, 16), 2), DecimalImplicito(Campo(l, 53, 16), 2),
             Aliquota(Campo(l, 69, 4)), Situacao(Campo(l, 69, 4))};
    } else if (l.left(2) == QLatin1String("75")) {
        SQL = kInsert75;
        const QString codigo = Campo(l, 19, 14);
        // Each date takes eight positions, year first: 3 to 10 for the start and 11 to 18 for the
        // end.
        v = {ArqId,
             InteiroOu(Campo(l, 1, 2), 75),
             DataDia(l, 3, 7, 9),
             DataDia(l, 11, 15, 17),
             Variante == TVarianteSintegra::Arquivo ? codigo.trimmed() : codigo,
             Campo(l, 33, 8),
             Campo(l, 41, 53),
             Campo(l, 94, 6).trimmed(),
             DecimalImplicito(Campo(l, 100, 5), 2),
             DecimalImplicito(Campo(l, 105, 4), 2),
             DecimalImplicito(Campo(l, 109, 5), 2),
             DecimalImplicito(Campo(l, 114, 13), 2)};
    } else {
        // `SQL` and `v` are left untouched here and may still hold the previous line's insert, so
        // the caller must not run them after false.
        return false;
    }
    return true;
}

QDate FimDoMes(const QDate& d)
{
    // Going through the first day of the next month gets the month's length and leap years right:
    // 10/02/2024 gives 01/03/2024, then 29/02/2024.
    return QDate(d.year(), d.month(), 1).addMonths(1).addDays(-1);
}

// The earlier import of the period and serial (0 when none), asked about first. False: the user declined.
bool ConfirmarSubstituicaoSintegra(const QDate& Inicio, const QDate& Fim, const QString& Serie, int& ArqIdAnterior)
{
    // Set before the questions, so the caller reads 0 if the lookup below does not run.
    ArqIdAnterior = 0;
    return ConfirmarImportacaoPeriodo(Inicio, Fim, [&] {
        // The earlier import is recognised by its 60M rows. The upper bound is 23:59:59, so rows
        // of the last day count whatever their time.
        ArqIdAnterior = AbrirConsultaValor(QStringLiteral("select sint60m_arqid from sint60m where sint60m_dtemi "
                                                          "between :0 and :1 and trim(sint60m_numserie) = trim(:2) "
                                                          "limit 1"),
                                           QVariantList{QDateTime(Inicio, QTime(0, 0)),
                                                        QDateTime(Fim, QTime(23, 59, 59)), Serie})
                            .toInt();
        return ArqIdAnterior > 0;
    });
}

void ExcluirImportacaoSintegra(TDatabase& Banco, int ArqId)
{
    // %1 stands for both the table and the prefix of its file id column, so a table added to this
    // list must follow the same naming.
    for (const char* t : {"sint60m", "sint60a", "sint60d", "sint60i", "sint60r", "sint75"})
        ExecutarComando(Banco,
                        QStringLiteral("delete from %1 where %1_arqid = :0 ").arg(QLatin1String(t)), ArqId);
}

} // namespace

int LerArquivoSintegra(TDatabase& Banco, const QString& Arquivo, TVarianteSintegra Variante,
                       const TProgressoImportacao& Progresso)
{
    // QFileInfo also gives size 0 for a file that does not exist, so a missing file returns 0 rows
    // without an error; ImportarArquivoSintegra tests for existence itself.
    if (QFileInfo(Arquivo).size() == 0)
        return 0;
    // Drawn once, before the first line, so that all rows share it. A rollback does not give a
    // sequence value back: a failed file leaves a gap in the ids.
    const QVariant arqId = AbrirConsultaValor(Banco, QStringLiteral("select nextval('seq_sint_ecf_arqid')"));
    int linhas = 0;
    QString sql;
    QVariantList valores;
    LerLinhasArquivo(
        Arquivo,
        [&](const QString& l) {
            if (!LinhaSintegra(l, Variante, arqId, sql, valores))
                return;
            ExecutarComando(Banco, sql, valores);
            ++linhas;
        },
        Progresso);
    return linhas;
}

// The questions come first and the file is looked for next, so nothing is deleted until the user
// has agreed and the file is known to exist.
void ImportarArquivoSintegra(int Mes, int Ano, const QString& Arquivo, const QString& Serie,
                             const TProgressoImportacao& Progresso)
{
    const QDate inicio(Ano, Mes, 1);
    const QDate fim = FimDoMes(inicio);
    int anterior = 0;
    if (!ConfirmarSubstituicaoSintegra(inicio, fim, Serie, anterior))
        return;
    if (!QFileInfo::exists(Arquivo)) {
        MostrarMensagem(QStringLiteral("O arquivo :\"") + Arquivo + QStringLiteral("\" não existe.\r\n"
                                                                                   "Verifique se o arquivo foi gerado "
                                                                                   "corretamente e tente novamente."),
                        tmAdvertencia);
        return;
    }
    try {
        // Local to the try block, so it is already destroyed when either the error or the success
        // message appears.
        TAguarde aguarde(2);
        TControleTransacao::Executar(dbkuo(), [&] {
            if (anterior > 0)
                ExcluirImportacaoSintegra(dbkuo(), anterior);
            LerArquivoSintegra(dbkuo(), Arquivo, TVarianteSintegra::Arquivo, Progresso);
        });
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Arquivo importado com sucesso."), tmInformacao);
}

// ---- the monthly import from the printer ------------------------------------------------------------------------

namespace {

bool GerarSintegraImpressora(int Mes, int Ano, const QString& Arquivo, const TProprietarioArquivoFiscal& Empresa)
{
    // The caller uses one path for all months. Without this removal, a report that was not written
    // would leave the previous month's lines to be read again.
    QFile::remove(Arquivo);
    IBibliotecaImpressoraFiscal::TParametrosSintegra p;
    p.Arquivo = Arquivo;
    p.Mes = QString::number(Mes);
    p.Ano = QString::number(Ano);
    p.RazaoSocial = Empresa.RazaoSocial;
    p.Endereco = Empresa.Endereco;
    p.Numero = Empresa.Numero;
    p.Complemento = Empresa.Complemento;
    p.Bairro = Empresa.Bairro;
    p.Cidade = Empresa.Cidade;
    p.CEP = Empresa.CEP;
    p.Telefone = Empresa.Telefone;
    p.Fax = Empresa.Fax;
    p.Contato = Empresa.Contato;
    if (!MostrarRetornoImpressoraFiscal(BibliotecaImpressoraFiscal().RelatorioSintegraMFD(p))) {
        MostrarMensagem(QStringLiteral("Ocorreu um erro na geração do relatório sintegra."), tmAdvertencia);
        return false;
    }
    return true;
}

} // namespace

void ImportarSintegraECF(const QString& Serie, QString& Status, const QDate& Referencia)
{
    const QDateTime agora = ObterDataHoraServidor();
    QString instalada;
    if (!MostrarRetornoImpressoraFiscal(BibliotecaImpressoraFiscal().NumeroSerie(instalada)))
        return;
    const TProprietarioArquivoFiscal empresa = ProprietarioEmpresaLogada();
    const QString ecf = QStringLiteral("ECF = ") + Serie;
    const QDate fimReferencia = FimDoMes(Referencia);
    // A month still running would be stored in part and then count as done. For May 2024 a call on
    // 20 May is refused and one on 1 June goes on.
    if (!(QDateTime(fimReferencia, QTime(23, 59, 59)) < agora)) {
        Status = QStringLiteral("F;A importação ocorre somente para mês finalizado!");
        return;
    }
    // max() over no rows still returns one row holding null, which becomes the invalid date tested
    // below.
    const QVariant ultimo = AbrirConsultaValor(
        QStringLiteral("select max(sint60m_dtemi) from sint60m where trim(sint60m_numserie)=trim(:0)"), Serie);
    // A serial never imported (the empty date) starts at the asked month: the one before it counts as the last
    // imported.
    const QDate dataUltimo = ultimo.toDate();
    // Any stored day makes its whole month count as imported: a last row of 17/03/2024 gives
    // 31/03/2024, and with a reference in May the loop brings April and May.
    QDate fimUltimo = !dataUltimo.isValid() || dataUltimo.year() <= 1500 ? FimDoMes(Referencia.addMonths(-1))
                                                                         : FimDoMes(dataUltimo);
    // Tested before the attached printer is compared, so a serial already up to date gets "T" even
    // where another printer is installed.
    if (!(fimUltimo < fimReferencia)) {
        Status = QStringLiteral("T;") + ecf + QStringLiteral(" - Movimento Já importado!");
        return;
    }
    // Only the first 15 characters decide; a difference after them is ignored.
    if (Serie.left(15) != instalada.left(15)) {
        Status = QStringLiteral("F;") + ecf + QStringLiteral(" - Não instalado nesta máquina!");
        return;
    }
    TPastaTrabalho pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("SINTECF.TXT"));
    try {
        // Months must go in order, because the next call starts from the latest stored date: after
        // a failure it resumes at the failed month, while a month skipped here would not be asked
        // for again.
        while (fimUltimo < fimReferencia) {
            // `fimUltimo` is a month's end, so one more day enters the next month: 31/01/2024
            // becomes 01/02/2024 and then 29/02/2024.
            fimUltimo = FimDoMes(fimUltimo.addDays(1));
            if (!GerarSintegraImpressora(fimUltimo.month(), fimUltimo.year(), arquivo, empresa)) {
                Status = QStringLiteral("F;") + ecf + QStringLiteral(" - Problema geração do arquivo!");
                return;
            }
            try {
                // Months committed before a failing one stay stored, although `Status` then ends
                // in "F;".
                TControleTransacao::Executar(dbkuo(), [&] {
                    LerArquivoSintegra(dbkuo(), arquivo, TVarianteSintegra::Impressora);
                });
            } catch (const ELinhaImportacao&) {
                Status = QStringLiteral("F;") + ecf + QStringLiteral(" - Problema na Importação do arquivo!");
                return;
            }
            Status = QStringLiteral("T;") + ecf + QStringLiteral(" - Importado Corretamente");
        }
    } catch (const std::exception&) {
        Status = QStringLiteral("F;") + ecf + QStringLiteral(" - Problema na Importação");
    }
}

} // namespace tavoren
