/*
 * Turns the lines of a carrier's workbook into freight bill rows. The lines are counted first,
 * then the values common to the sheet (CFOP and earliest date of use) are worked out once, and one
 * transaction reads, checks and inserts line after line. Any bad cell or refused insert leaves as
 * a TErroImportacaoCFrete carrying the sheet's line number, which undoes the whole import. Only
 * the bill itself is written here: no installments, account entry or invoice links.
 */
#include "UnImportacaoCFrete.h"

#include "framework/data/Decimal.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "platform/LeitorPlanilha.h"

#include <QHash>

#include <cmath>

namespace tavoren {

namespace {

// A cell's number as decimal text; the reason when it is none.
QString Decimal(const TPlanilha& p, int linha, int coluna, const char* nome)
{
    const QString t = p.Texto(linha, coluna).trimmed();
    // A blank cell counts as zero, not as an error.
    if (t.isEmpty())
        return QStringLiteral("0");
    if (!TDecimal::DeTexto(t))
        throw TErroImportacaoCFrete(linha, QStringLiteral("%1 \"%2\" não é um número.").arg(QString::fromUtf8(nome), t));
    // The text is returned, not a floating-point number, so the cast to numeric in the insert
    // keeps the exact decimals.
    return t;
}

// State of a partner's municipality, trimmed so that two of them can be compared as text.
QString UF(int Parceiro)
{
    return AbrirConsultaValor(QStringLiteral("select munufsigla from par join mun on parmuncod=muncod where parcod =:0"),
                              Parceiro)
        .toString()
        .trimmed();
}

} // namespace

TErroImportacaoCFrete::TErroImportacaoCFrete(int Linha_, const QString& Motivo_)
    : std::runtime_error((Linha_ > 0 ? QStringLiteral("Linha %1: %2").arg(Linha_).arg(Motivo_) : Motivo_).toStdString()),
      Linha(Linha_), Motivo(Motivo_)
{
}

int ImportarConhecimentosFrete(const TPlanilha& p, const TImportacaoCFrete& imp,
                               const std::function<void(int, int)>& Progresso)
{
    int total = 0;
    // Row 1 is the heading, so counting starts at row 2. The first blank in column A ends the
    // list: with rows 2 to 4 filled and row 5 blank the total is 3, and whatever follows row 5 is
    // not read.
    while (!p.Texto(total + 2, 1).trimmed().isEmpty())
        ++total;
    if (total == 0)
        throw TErroImportacaoCFrete(0, QStringLiteral("A planilha não tem conhecimentos a importar."));
    // The carrier is the same for the whole sheet, so one comparison serves all lines.
    const QString cfop = UF(imp.Empresa) == UF(imp.Fornecedor) ? QStringLiteral("1352") : QStringLiteral("2352");
    // Only year and month of the launch date count: 20/03 and 05/03 both start the search at
    // 01/03.
    const QDate piso = ObterProximoDiaUtil(true, QDate(imp.Lancamento.year(), imp.Lancamento.month(), 1));
    // Partner codes already found, by document, so a recipient repeated along the sheet is queried
    // once.
    QHash<QString, int> parceiros;
    TControleTransacao::Executar(dbkuo(), [&] {
        for (int i = 0; i < total; ++i) {
            const int linha = i + 2;
            const QString textoNumero = p.Texto(linha, 4).trimmed();
            bool ok = false;
            const double numero = textoNumero.toDouble(&ok);
            // Parsed as a double so that a cell written "1234.0" is accepted while "12.5" is
            // refused. The upper limit is the largest 32-bit integer, which keeps the int
            // conversion in the insert in range; NaN fails the floor comparison.
            if (!ok || numero != std::floor(numero) || numero <= 0 || numero > 2147483647.0)
                throw TErroImportacaoCFrete(linha, QStringLiteral("o número \"%1\" não é um número de conhecimento.")
                                                       .arg(textoNumero));
            const QString aliquota = Decimal(p, linha, 23, "A alíquota");
            const QString valorTotal = Decimal(p, linha, 20, "O valor total");
            const QString coluna22 = Decimal(p, linha, 22, "A base");
            // Column V has two meanings, decided by the rate. With V = 500 and a rate of 12, base
            // is 500 and exempt 0; with a rate of 0 or blank, base is 0 and exempt 500, and the
            // tax column is not even parsed.
            const bool tributado = *TDecimal::DeTexto(aliquota) != TDecimal();
            const QString base = tributado ? coluna22 : QStringLiteral("0");
            const QString icms = tributado ? Decimal(p, linha, 24, "O valor do ICMS") : QStringLiteral("0");
            const QString isento = tributado ? QStringLiteral("0") : coluna22;
            // The match is exact; any other text, blank included, becomes "2".
            const QString frete = p.Texto(linha, 15) == u"CIF"   ? QStringLiteral("0")
                                  : p.Texto(linha, 15) == u"FOB" ? QStringLiteral("1")
                                                                 : QStringLiteral("2");
            // The destination by its CNPJ (14 digits) or CPF (11), a lost leading zero restored.
            QString digitos;
            for (QChar c : p.Texto(linha, 9))
                if (c.isDigit())
                    digitos += c;
            if (digitos.isEmpty())
                throw TErroImportacaoCFrete(linha, QStringLiteral("sem o CNPJ/CPF do destinatário."));
            // Up to 11 digits are taken as a CPF and more as a CNPJ: 10 digits gain one zero to
            // make 11, 13 gain one to make 14. Beyond 14, the last 14 are used.
            const QString documento = digitos.size() > 11 ? digitos.right(14).rightJustified(14, u'0')
                                                          : digitos.rightJustified(11, u'0');
            auto it = parceiros.find(documento);
            if (it == parceiros.end()) {
                // When several partners share the document, the lowest code is chosen, so repeated
                // imports pick the same one.
                const QVariant parceiro = AbrirConsultaValor(
                    QStringLiteral("select parcod from par where parcnpjcpf =:0 order by parcod limit 1"), documento);
                if (parceiro.toInt() <= 0)
                    throw TErroImportacaoCFrete(linha, QStringLiteral("nenhum parceiro com o CNPJ/CPF %1.").arg(documento));
                it = parceiros.insert(documento, parceiro.toInt());
            }
            const QDateTime emissao = ParaDataHoraPlanilha(p.Texto(linha, 5));
            if (!emissao.isValid())
                throw TErroImportacaoCFrete(linha, QStringLiteral("a data de emissão \"%1\" não é uma data.")
                                                       .arg(p.Texto(linha, 5)));
            // With a first working day of 03/03, a bill issued on 25/02 is used on 03/03 and one
            // issued on 10/03 on 10/03.
            const QDate uso = emissao.date() >= piso ? emissao.date() : piso;
            try {
                ExecutarComando(
                    QStringLiteral("insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_tipo, cfrete_conhecimento, "
                                   "cfrete_serie, cfrete_subserie, cfrete_modelo, cfrete_destinatario_cod, cfrete_demi, "
                                   "cfrete_dlan, cfrete_situacao, cfrete_frete, cfrete_fornecedor_cod, cfrete_cfop, "
                                   "cfrete_comp_bcicms, cfrete_comp_aliqicms, cfrete_comp_vicms, cfrete_comp_isento, "
                                   "cfrete_comp_outros, cfrete_comp_totalserv) values (nextval('seq_cfrete'), :0, 'E', "
                                   ":1, :2, :3, :4, :5, :6, :7, 'N', :8, :9, :10, cast(:11 as numeric), cast(:12 as "
                                   "numeric), cast(:13 as numeric), cast(:14 as numeric), 0, cast(:15 as numeric))"),
                    QVariantList{imp.Empresa, int(numero), imp.Serie.toUpper(), imp.SubSerie.toUpper(), imp.Modelo,
                                 it.value(), emissao.date(), uso, frete, imp.Fornecedor, cfop, base, aliquota, icms,
                                 isento, valorTotal});
            } catch (const TErroImportacaoCFrete&) {
                throw;
            } catch (const std::exception& e) {
                // A database refusal knows nothing of the sheet, so the line is added here.
                throw TErroImportacaoCFrete(linha, QString::fromUtf8(e.what()).trimmed());
            }
            // Called before the commit: a line reported as done can still be undone by a later
            // one.
            if (Progresso)
                Progresso(i + 1, total);
        }
    });
    return total;
}

} // namespace tavoren
