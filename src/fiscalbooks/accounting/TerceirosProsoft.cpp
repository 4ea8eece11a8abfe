/*
 * Builds the text in one straight path: the query picks the parties, LerTerceirosProsoft copies
 * each row into a plain struct, RegistroTerceiroProsoft turns a struct into one positional line,
 * and GerarTerceirosProsoft joins the lines and writes them. Reading and formatting end before the
 * file is opened, so an exception from the query leaves an existing file as it was. The formatter
 * works from the struct alone, without the database.
 */
#include "TerceirosProsoft.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosTexto.h"
#include "framework/routines/ImpressaoTexto.h"

#include <QSaveFile>

#include <stdexcept>

namespace tavoren {

namespace {

// The record has no separators: a field is found by its position alone, so a text one character
// too wide or too narrow moves every field after it.
QString Campo(const QString& texto, int largura) { return AlinharTexto(texto, largura, QLatin1Char('e'), true); }
QString Branco(int largura) { return QString(largura, QLatin1Char(' ')); }

// Each party once, whatever the number of its invoices in the period.
const char* const kTerceiros =
    "select p.parcnpjcpf, p.pardes, p.parfan, p.paremail, p.parwww, p.paranonasc, p.parmesnasc, p.pardianasc,"
    " case when c.cliparcod is not null then c.cliruaent else p.parrua end as rua,"
    " case when c.cliparcod is not null then c.clicepent else p.parcep end as cep,"
    " case when c.cliparcod is not null then c.clibaient else p.parbai end as bairro,"
    " case when c.cliparcod is not null then c.clifoneent else p.parfone end as fone,"
    " case when c.cliparcod is not null then c.clifaxent else p.parfax end as fax,"
    " case when c.cliparcod is not null then c.cli_ie_ent else p.parierg end as ierg,"
    " m.mundes, m.munufsigla, m.muncodibge, pa.paiscod, pa.paiscodibge, p.parierg"
    " from par p"
    " left join cli c on c.cliparcod = p.parcod"
    " left join mun m on m.muncod = case when c.cliparcod is not null then c.climuncodcob else p.parmuncod end"
    " left join uf u on u.ufsigla = m.munufsigla"
    " left join pais pa on pa.paiscod = u.ufpaiscod"
    " where p.parcod in (select n.nfparcod from nf n join opnf o on o.opnfcod = n.nfopnfcod"
    " where coalesce(n.nfdemi, cast(n.nfdtemi as date)) between :0 and :1 and o.opnfsta in ('GC', 'C') and o.opnftopnfcod in ('VE', 'CO')"
    " and o.opnfesp = 'NF')"
    " order by p.parcod";

} // namespace

// The widths below add up by statement to 11 + 194 + 9 + 75 + 155 + 63 + 96 + 10 = 613. A change
// to one field or gap has to be made up elsewhere to keep that total.
QString RegistroTerceiroProsoft(const TTerceiroProsoft& t)
{
    const bool pessoa = t.CNPJCPF.size() <= 11;
    // Going through a number restores a lost leading zero: "1310100" becomes "01310100", written
    // further down as "01310-100". A CEP without digits gives 0 and so "00000-000".
    const QString cep = QStringLiteral("%1").arg(ExtrairDigitos(RemoverAcentos(t.CEP)).toLongLong(), 8, 10, QLatin1Char('0'));
    const QString nascimento = (t.AnoNasc || t.MesNasc || t.DiaNasc)
                                   ? QString::number(t.AnoNasc) + QString::number(t.MesNasc) + QString::number(t.DiaNasc)
                                   : QString();
    bool ok = false;
    const qlonglong ibge = t.MunicipioIBGE.trimmed().toLongLong(&ok);
    QString r;
    // Only sets memory aside; it neither pads nor cuts the record.
    r.reserve(613);
    r += QStringLiteral("TRC") + Branco(5) + Branco(2) + (pessoa ? QStringLiteral("1") : QStringLiteral("0"));
    r += Campo(t.CNPJCPF, 14) + Campo(t.Nome, 60) + Campo(t.Fantasia, 20) + Branco(10) + Campo(t.Rua, 60) + Branco(10)
         + Branco(20);
    r += Campo(cep.left(5) + QLatin1Char('-') + cep.mid(5, 3), 9);
    r += Campo(t.Bairro, 30) + Campo(t.Cidade, 30) + Campo(t.UF, 2) + Campo(nascimento, 8) + Branco(5);
    r += Campo(t.Fone, 10) + Branco(5) + Campo(t.Fax, 10) + Campo(t.Email, 50) + Campo(t.Site, 60) + Campo(t.IERG, 20);
    // The RG column holds the party's own registration for a person and blanks for a company;
    // IERG, written above, may come from the client row instead.
    r += Branco(20) + Branco(10) + Campo(pessoa ? t.RG : QString(), 18) + Branco(5) + Branco(2) + Branco(8);
    r += QStringLiteral("0") + Campo(t.Pais, 4) + Campo(t.PaisIBGE, 5) + Branco(86);
    // The number form drops leading zeros, and an empty or non-numeric municipality code is
    // written as "0", not left blank.
    r += Campo(ok ? QString::number(ibge) : QStringLiteral("0"), 10);
    return r;
}

QList<TTerceiroProsoft> LerTerceirosProsoft(const QDate& Inicio, const QDate& Fim)
{
    TQuery q(QString::fromLatin1(kTerceiros));
    q.Open(QVariantList{Inicio, Fim});
    QList<TTerceiroProsoft> r;
    for (q.First(); !q.Eof(); q.Next()) {
        // Reads from the row the query stands on, so it is valid only inside the loop. The names
        // are the column names or the aliases of the select and must change together with them.
        const auto texto = [&](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString().trimmed(); };
        TTerceiroProsoft t;
        t.CNPJCPF = texto("parcnpjcpf");
        t.Nome = texto("pardes");
        t.Fantasia = texto("parfan");
        t.Email = texto("paremail");
        t.Site = texto("parwww");
        // toInt gives 0 for text that is not a number; with all three parts at 0 the record leaves
        // the birth date blank.
        t.AnoNasc = texto("paranonasc").toInt();
        t.MesNasc = texto("parmesnasc").toInt();
        t.DiaNasc = texto("pardianasc").toInt();
        t.Rua = texto("rua");
        t.CEP = texto("cep");
        t.Bairro = texto("bairro");
        t.Fone = texto("fone");
        t.Fax = texto("fax");
        t.IERG = texto("ierg");
        t.RG = texto("parierg");
        t.Cidade = texto("mundes");
        t.UF = texto("munufsigla");
        t.MunicipioIBGE = texto("muncodibge");
        t.Pais = texto("paiscod");
        t.PaisIBGE = texto("paiscodibge");
        r << t;
    }
    return r;
}

// A period without parties still writes a file, an empty one, and returns 0.
int GerarTerceirosProsoft(const QDate& Inicio, const QDate& Fim, const QString& Caminho)
{
    const QList<TTerceiroProsoft> terceiros = LerTerceirosProsoft(Inicio, Fim);
    QString texto;
    for (const TTerceiroProsoft& t : terceiros)
        texto += RegistroTerceiroProsoft(t) + QStringLiteral("\r\n");
    QSaveFile arquivo(Caminho);
    // The tests stop at the first failure, so errorString tells of that step. Without a successful
    // commit QSaveFile drops its temporary file and the target keeps its earlier content.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(TextoWindows1252(texto)) < 0 || !arquivo.commit())
        throw std::runtime_error(("Não foi possível gravar o arquivo \"" + Caminho + "\": " + arquivo.errorString())
                                     .toStdString());
    return terceiros.size();
}

} // namespace tavoren
