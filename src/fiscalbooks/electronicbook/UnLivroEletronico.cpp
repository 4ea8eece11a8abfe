#include "UnLivroEletronico.h"

#include "EscritorLivroFiscal.h"

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"

#include <QDir>
#include <QSaveFile>

#include <cmath>
#include <stdexcept>

namespace tavoren {

namespace {

QList<int> Unir(std::initializer_list<QList<int>> listas)
{
    QList<int> r;
    for (const QList<int>& l : listas)
        r += l;
    return r;
}

// Lists of the TARE book's adjustment codes and assessment.
const QList<int> kTareSaidaInterna{5101, 5102, 5202, 5403, 5405, 5910, 5905, 5914, 5915, 5917, 5927, 5949};
const QList<int> kTareSaidaInterestadual0450{6101, 6102, 6201, 6202, 6403, 6404, 6411, 6910, 6914, 6917, 6949};
const QList<int> kTareSaidaInterestadual{6101, 6102, 6201, 6202, 6403, 6404, 6411, 6910, 6914, 6917, 6949, 6919};
const QList<int> kTareEntradaInterna{1101, 1102, 1118, 1201, 1202, 1209, 1401, 1910, 1914, 1949};
const QList<int> kTareEntradaInterestadual{2101, 2102, 2113, 2201, 2202, 2209, 2401, 2403, 2652, 2910, 2914, 2949};
const QList<int> kTare102Registro0450{5101, 5102, 5403, 5405, 5910, 5905, 5949, 6101, 6102, 6403, 6404, 6411, 6910,
                                      6949, 6919};
const QList<int> kTare102{5101, 5102, 5202, 5403, 5405, 5910, 5905, 5949, 6101, 6102, 6201, 6202, 6403, 6404, 6411,
                          6910, 6949, 6919};

// The item's accounting value: value less discount, plus ST, IPI, its share of the other expenses, freight and
// insurance. A products total of zero or no other expenses give no share (the division failed the whole run, a
// null dropped the item's value).
const char* const kVcont =
    "sum(round(coalesce(nfivl,0) - coalesce(nfivldesc,0) + coalesce(nfivlicmsst,0) + coalesce(nfivlipi,0) + "
    "coalesce(nfivl*nfvloutrasdesp/nullif(nfvlpro,0),0) + coalesce(nfivlfrete,0) + coalesce(nfivlseguro,0),2))";
// An entry item whose ICMS credit is not taken counts zero.
const char* const kIcmsCredito =
    "sum(round(case when opnfnat='E' and nfiaprovcredicms='N' then 0 else coalesce(nfivlicms,0) end,2))";
const char* const kSomas =
    "sum(round(nfivl,2)) as i_vpro, sum(round(nfibcicms,2)) as i_vbcicms, sum(round(nfibcicmsst,2)) as "
    "i_vbcicmsret, sum(round(nfivlicmsst,2)) as i_vicmsret, sum(round(nfivlipi,2)) as i_vipi, "
    "sum(round(coalesce(nfivlisento,0)+coalesce(nfivloutros,0),2)) as i_visento";
const char* const kDocumento =
    "cast(nfempparcod as varchar)||cast(nfparcod as varchar)||cast(nfnum as varchar)||coalesce(nfserie,'') as "
    "documento, case when opnfnat='E' then '0' else '1' end as tipo_op";
// Documents, their items and their partial values come in this one order, so each walk meets a document's rows
// together.
const char* const kOrdemDocumentos =
    " order by cast(nfempparcod as varchar)||cast(nfparcod as varchar)||cast(nfnum as varchar)||coalesce(nfserie,''), "
    "case when opnfnat='E' then '0' else '1' end, nfnum, nfcod";

double Real(const TField& f) { return f.IsNull() ? 0 : f.AsFloat(); }
QString V(const TField& f) { return CampoValor(Real(f)); }
QString T(const TField& f) { return CampoTexto(f.IsNull() ? QVariant() : f.Value()); }
QString D(const TField& f) { return f.IsNull() ? QString() : CampoData(f.Value().toDate()); }

// What an adjustment code of 0450 or E340 sums, each item's amount rounded to the cent: its ICMS, its ST, the TARE
// debit (value times the item's TARE rate), ICMS and ST together, or the value typed on the screen.
enum class TMontante { Icms, St, Tare, IcmsSt, Digitado };

// An adjustment code: its amount over the items of `Lista`; `Estoque` also asks the product's stock row in the
// item's company.
struct TCodigoAjuste {
    const char* Codigo;
    TMontante Montante;
    QList<int> Lista;
    const char* Descricao;
    bool Estoque = false;
};

// An ICMS obligation of E350.
struct TObrigacao {
    QString Codigo, Receita, Uf;
    double Valor = 0;
};

// The period's item amounts in cents per CFOP, species ("NF" or another) and whether the product has a stock row in
// the item's company: every sum of 0450, E340, E350 and E360 is added from these, one reading of the period.
struct TTotalCfop {
    int Cfop = 0;
    bool EspecieNF = false, Estoque = false;
    qint64 Icms = 0, St = 0, Tare = 0;
};

} // namespace

const QList<int>& TListasCfopLivro::EntradaInterna()
{
    static const QList<int> l{1101, 1102, 1117, 1118, 1152, 1201, 1202, 1205, 1209, 1253, 1256, 1303, 1401, 1403, 1407, 1410,
                              1411, 1550, 1551, 1552, 1556, 1652, 1653, 1900, 1902, 1905, 1908, 1909, 1910, 1914, 1922, 1949};
    return l;
}
const QList<int>& TListasCfopLivro::EntradaInterestadual()
{
    static const QList<int> l{2101, 2102, 2113, 2117, 2122, 2126, 2151, 2201, 2202, 2209, 2303, 2401, 2403,
                              2550, 2551, 2556, 2652, 2653, 2908, 2910, 2914, 2920, 2922, 2933, 2949, 3102};
    return l;
}
const QList<int>& TListasCfopLivro::SaidaInterna()
{
    static const QList<int> l{5101, 5102, 5114, 5115, 5151, 5152, 5202, 5405, 5411, 5553, 5556, 5661,
                              5901, 5906, 5908, 5910, 5914, 5915, 5917, 5920, 5921, 5927, 5949};
    return l;
}
const QList<int>& TListasCfopLivro::SaidaInterestadual()
{
    static const QList<int> l{6101, 6102, 6114, 6115, 6201, 6202, 6404, 6411, 6661,
                              6908, 6910, 6914, 6915, 6917, 6921, 6927, 6949};
    return l;
}
const QList<int>& TListasCfopLivro::STInterna()
{
    static const QList<int> l{5403};
    return l;
}
const QList<int>& TListasCfopLivro::STInterestadual()
{
    static const QList<int> l{6403};
    return l;
}
QList<int> TListasCfopLivro::Entrada() { return Unir({EntradaInterna(), EntradaInterestadual()}); }
QList<int> TListasCfopLivro::Saida() { return Unir({SaidaInterna(), SaidaInterestadual()}); }
QList<int> TListasCfopLivro::ST() { return Unir({STInterna(), STInterestadual()}); }
QList<int> TListasCfopLivro::Livro() { return Unir({Entrada(), ST(), Saida()}); }
const QList<int>& TListasCfopLivro::DocumentosTare()
{
    static const QList<int> l{1101, 1102, 1118, 1201, 1202, 1209, 1401, 1910, 1914, 1949, 2101, 2102, 2113, 2201, 2202, 2209,
                              2401, 2403, 2652, 2910, 2914, 2949, 5101, 5102, 5202, 5403, 5405, 5910, 5905, 5914, 5915, 5917,
                              5927, 5949, 6101, 6102, 6201, 6202, 6403, 6404, 6411, 6910, 6914, 6917, 6949, 6919};
    return l;
}

QString NomeArquivoLivroEletronico(const QDate& Inicio, const QDate& Fim)
{
    return QStringLiteral("LE_%1_%2.txt").arg(CampoData(Inicio), CampoData(Fim));
}

namespace {

// The normal book; the TARE book overrides its hooks.
class TLivroEletronico {
public:
    TLivroEletronico(TDatabase& Banco, const TParametrosLivroEletronico& P, const TEventosLivroEletronico& Ev)
        : m_banco(Banco), m_p(P), m_ev(Ev)
    {
    }
    virtual ~TLivroEletronico() = default;

    QString Gerar();

protected:
    // ---- hooks of the variant ----
    virtual QList<int> ListaDocumentos() const { return TListasCfopLivro::Livro(); }
    virtual bool Tare() const { return false; }
    virtual QString InscricaoEstadual(const QString& Ie) const { return RemoverAcentos(Ie, false, false); }
    virtual QString Registro0150() const;
    virtual QString Registro0200() const;
    virtual QList<TCodigoAjuste> Codigos0450() const;
    virtual QString ParticipanteC020(const TField& Parceiro) const { return CampoCodigo(Parceiro.AsInteger(), 11); }
    virtual QString DocumentosC020() const;
    virtual QString ItensC300() const;
    virtual void CamposTareC300(QStringList&, TQuery&) const {}
    virtual QList<TCodigoAjuste> CodigosE340() const;
    virtual QList<TObrigacao> ObrigacoesE350() const;
    virtual QList<double> ValoresE360() const;

    // ---- shared ----
    // The document filter: the operation's species, status and kind, the nature chosen, cancelled invoices left
    // out unless asked, and the items of the CFOP list bound at `marcaLista` (none: every item).
    QString De(const QString& marcaLista, bool cancelados = false, const char* especie = " and nfespecie = 'NF'") const;
    static QString Periodo() { return QStringLiteral(" where nfcadhorario between :0 and :1 and nfempparcod = :2"); }
    TQuery& Abrir(TQuery& q, const QString& sql, const QVariantList& extras = {}) const;
    QString Lista(const QList<int>& l) const { return ListaInteiros(l); }
    // The period's amounts per CFOP (m_totais), read once.
    void LerTotais();
    // The amount of the items of `lista` in money; `especie`: of invoices of species "NF" only; `estoque`: of
    // products with a stock row only.
    double Somar(TMontante montante, const QList<int>& lista, bool especie = true, bool estoque = false) const;
    double Valor(const TCodigoAjuste& c) const
    {
        return c.Montante == TMontante::Digitado ? m_p.OutrosCreditos : Somar(c.Montante, c.Lista, true, c.Estoque);
    }
    void Aviso(const QString& t) const
    {
        if (m_ev.Aviso)
            m_ev.Aviso(t);
    }

    void Bloco0(TEscritorLivroFiscal& e);
    void BlocosAD(TEscritorLivroFiscal& e);
    void BlocoE(TEscritorLivroFiscal& e);

    TDatabase& m_banco;
    const TParametrosLivroEletronico& m_p;
    const TEventosLivroEletronico& m_ev;
    QList<TTotalCfop> m_totais;
    // The documents of C020, walked again for E020.
    TQuery m_documentos;
};

QString TLivroEletronico::De(const QString& marcaLista, bool cancelados, const char* especie) const
{
    QString s = QStringLiteral("from nf join opnf on nfopnfcod = opnfcod") + QLatin1String(especie)
                + QStringLiteral(" and opnfsta = 'GC' and opnftopnfcod <> 'AJ'");
    if (m_p.Natureza == u'E')
        s += QStringLiteral(" and opnfnat = 'E'");
    else if (m_p.Natureza == u'S')
        s += QStringLiteral(" and opnfnat = 'S'");
    if (!cancelados)
        s += QStringLiteral(" and nfsta <> 'EX'");
    s += QStringLiteral(" join nfi on nfcod = nfinfcod");
    if (!marcaLista.isEmpty())
        s += QStringLiteral(" and nficfopcod = any(cast(%1 as integer[]))").arg(marcaLista);
    return s;
}

TQuery& TLivroEletronico::Abrir(TQuery& q, const QString& sql, const QVariantList& extras) const
{
    QVariantList valores{QDateTime(m_p.Inicio, QTime(0, 0)), QDateTime(m_p.Fim, QTime(23, 59, 59)), m_p.Empresa,
                         Lista(ListaDocumentos())};
    valores += extras;
    q.Close();
    q.SetDatabase(&m_banco);
    q.SetSQL(sql);
    q.Open(ValoresPorNumeroMarcador(sql, valores));
    return q;
}

void TLivroEletronico::LerTotais()
{
    TQuery q;
    Abrir(q, QStringLiteral("select nficfopcod, coalesce(nfespecie = 'NF', false), exists(select 1 from est where "
                            "estprocod = nfiprocod and estempparcod = nfinfempparcod), sum(round(coalesce(nfivlicms,0),2)*"
                            "100), sum(round(coalesce(nfivlicmsst,0),2)*100), sum(round(coalesce(nfivl*nfialiqtare/100,"
                            "0),2)*100) ") +
                 De(QString(), false, "") + Periodo() + QStringLiteral(" group by 1, 2, 3"));
    for (q.First(); !q.Eof(); q.Next())
        m_totais << TTotalCfop{q.Fields(0).AsInteger(),       q.Fields(1).AsBoolean(),
                               q.Fields(2).AsBoolean(),       std::llround(Real(q.Fields(3))),
                               std::llround(Real(q.Fields(4))),     std::llround(Real(q.Fields(5)))};
}

double TLivroEletronico::Somar(TMontante montante, const QList<int>& lista, bool especie, bool estoque) const
{
    qint64 centavos = 0;
    for (const TTotalCfop& t : m_totais) {
        if ((especie && !t.EspecieNF) || (estoque && !t.Estoque) || !lista.contains(t.Cfop))
            continue;
        switch (montante) {
        case TMontante::Icms: centavos += t.Icms; break;
        case TMontante::St: centavos += t.St; break;
        case TMontante::Tare: centavos += t.Tare; break;
        case TMontante::IcmsSt: centavos += t.Icms + t.St; break;
        case TMontante::Digitado: break;
        }
    }
    return double(centavos) / 100;
}

QString TLivroEletronico::Gerar()
{
    const QList<int> livro = ListaDocumentos();
    // The CFOPs of the period's items this book leaves out, asked about first.
    {
        TQuery q;
        Abrir(q, QStringLiteral("select cfopcod, case when length(cfopdes) > 50 then cast(cfopdes as varchar(50))||'...' "
                                "else cfopdes end as cfopdes from nf join nfi on nfcod = nfinfcod join cfop on "
                                "nficfopcod = cfopcod where cast(nfcadhorario as date) between cast(:0 as date) and "
                                "cast(:1 as date) and nfempparcod = :2 and not (cfopcod = any(cast(:3 as "
                                "integer[]))) group by cfopcod, cfopdes order by cfopcod"));
        if (!q.IsEmpty()) {
            const QString traco(103, u'-');
            QString pergunta = QStringLiteral("CFOPs não cadastrados para Livro Eletrônico:\r\n") + traco +
                               QStringLiteral("\r\n");
            for (q.First(); !q.Eof(); q.Next())
                pergunta += q.Fields(0).AsString() + QStringLiteral(" :: ") + q.Fields(1).AsString() +
                            QStringLiteral("\r\n");
            pergunta += traco + QStringLiteral("\r\nDeseja gerar mesmo assim?");
            if (!m_ev.Confirmar || !m_ev.Confirmar(pergunta))
                return {};
        }
    }
    if (m_ev.Limpar)
        m_ev.Limpar();
    Aviso(QStringLiteral("Gerando livro Eletrônico no período %1 a %2...")
              .arg(m_p.Inicio.toString(QStringLiteral("dd/MM/yyyy")), m_p.Fim.toString(QStringLiteral("dd/MM/yyyy"))));
    const QString caminho = QDir(m_p.Pasta).filePath(NomeArquivoLivroEletronico(m_p.Inicio, m_p.Fim));
    QSaveFile arquivo(caminho);
    try {
        if (!arquivo.open(QIODevice::WriteOnly))
            throw std::runtime_error(
                QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(caminho, arquivo.errorString()).toStdString());
        TEscritorLivroFiscal e(arquivo);
        LerTotais();
        Bloco0(e);
        BlocosAD(e);
        BlocoE(e);
        Aviso(QStringLiteral("REGISTRO H001: ABERTURA DO BLOCO H"));
        e.Escrever(u'H', {QStringLiteral("H001"), QStringLiteral("1")});
        Aviso(QStringLiteral("REGISTRO H020: TOTAIS DO INVENTÁRIO"));
        e.Escrever(u'H', {QStringLiteral("H020"), CampoData(m_p.Fim), QStringLiteral("0,00")});
        Aviso(QStringLiteral("REGISTRO H990: ENCERRAMENTO DO BLOCO H"));
        e.Encerrar(u'H');
        Aviso(QStringLiteral("REGISTRO 8001: ABERTURA DO BLOCO 8 - REGISTROS DO DISTRITO FEDERAL"));
        e.Escrever(u'8', {QStringLiteral("8001"), QStringLiteral("1"), QStringLiteral("DF")});
        Aviso(QStringLiteral("REGISTRO 8990: ENCERRAMENTO DO BLOCO 8"));
        e.Encerrar(u'8');
        Aviso(QStringLiteral("REGISTRO 9001: ABERTURA DO BLOCO 9"));
        Aviso(QStringLiteral("REGISTRO 9900: REGISTROS DO ARQUIVO"));
        Aviso(QStringLiteral("REGISTRO 9990: ENCERRAMENTO DO BLOCO 9"));
        Aviso(QStringLiteral("REGISTRO 9999: ENCERRAMENTO DO ARQUIVO DIGITAL"));
        e.EscreverBloco9();
        if (!arquivo.commit())
            throw std::runtime_error(
                QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()).toStdString());
    } catch (const std::exception& erro) {
        arquivo.cancelWriting();
        Aviso(QStringLiteral("Arquivo não gerado: %1").arg(QString::fromUtf8(erro.what())));
        throw;
    }
    Aviso(QStringLiteral("ok!"));
    Aviso(QStringLiteral("Arquivo gerado com sucesso."));
    return caminho;
}

// ---- block 0 ---------------------------------------------------------------------------------------------------

QString TLivroEletronico::Registro0150() const
{
    return QStringLiteral("select parcod, pardes, parcnpjcpf, munufsigla, parierg, muncodibge, parcep, parrua, parbai, "
                          "parfone, parfax ") +
           De(QString()) +
           QStringLiteral(" join par on nfparcod = parcod join mun on parmuncod = muncod") + Periodo() +
           QStringLiteral(" group by parcod, pardes, parcnpjcpf, munufsigla, parierg, muncodibge, parcep, parrua, "
                          "parbai, parfone, parfax order by parcod");
}

QString TLivroEletronico::Registro0200() const
{
    return QStringLiteral("select procod, prodes, estgenero ") + De(QStringLiteral(":3"), false, " and opnfesp = 'NF'") +
           QStringLiteral(" join pro on procod = nfiprocod join marcas on promarcascod = marcascod join est on procod = "
                          "estprocod and estempparcod = nfempparcod join uve on nfiprocod = uveprocod and uvetipo = "
                          "'P'") +
           Periodo() + QStringLiteral(" group by procod, prodes, estgenero order by procod");
}

QList<TCodigoAjuste> TLivroEletronico::Codigos0450() const
{
    using L = TListasCfopLivro;
    return {
        {"000", TMontante::Icms, L::SaidaInterna(), "Debito: saidas internas"},
        {"001", TMontante::Icms, L::SaidaInterestadual(), "Debito: saidas interestaduais"},
        {"002", TMontante::St, L::STInterna(), "Debito: saidas internas com ICMS da substituicao tributaria"},
        {"003", TMontante::St, L::STInterestadual(), "Debito: saidas interestaduais com ICMS da substituicao tributaria"},
        {"300", TMontante::Icms, L::EntradaInterna(), "Credito: entradas internas"},
        {"301", TMontante::Icms, L::EntradaInterestadual(), "Credito: entradas interestaduais"},
    };
}

void TLivroEletronico::Bloco0(TEscritorLivroFiscal& e)
{
    Aviso(QStringLiteral("REGISTRO 0000: ABERTURA DO ARQUIVO DIGITAL E IDENTIFICACAO DO CONTRIBUINTE"));
    const QVariantList emp =
        AbrirConsultaValor(m_banco,
                           QStringLiteral("select pardes, parcnpjcpf, parierg, munufsigla, muncod, muncodibge, parfan, "
                                          "parcep, parrua, parbai, parfone, parfax, paremail from par join mun on "
                                          "parmuncod = muncod and parcod = :0"),
                           m_p.Empresa)
            .toList();
    const auto c = [&](int i) { return CampoTexto(emp.value(i)); };
    e.Escrever(u'0', {QStringLiteral("0000"), QStringLiteral("LFPD"), QStringLiteral("002"), QString(), m_p.Finalidade,
                      CampoData(m_p.Inicio), CampoData(m_p.Fim), QStringLiteral("0"), QStringLiteral("0"), c(0), c(1),
                      QString(), QString(), c(3), InscricaoEstadual(c(2)), c(5), QString(), QStringLiteral("0")});
    Aviso(QStringLiteral("REGISTRO 0001: ABERTURA DO BLOCO 0"));
    e.Escrever(u'0', {QStringLiteral("0001"), QStringLiteral("0")});
    Aviso(QStringLiteral("REGISTRO 0005: DADOS COMPLEMENTARES DO CONTRIBUINTE"));
    e.Escrever(u'0', {QStringLiteral("0005"), c(6), ExtrairDigitos(c(7)), c(8), QString(), QString(), c(9), QString(),
                      QString(), c(10), c(11), c(12)});
    Aviso(QStringLiteral("REGISTRO 0020: BENEFICIO FISCAL"));
    e.Escrever(u'0', {QStringLiteral("0020"), QStringLiteral("DF001"), QString()});
    Aviso(QStringLiteral("REGISTRO 0100: DADOS DO CONTABILISTA"));
    const QVariantList cont =
        AbrirConsultaValor(m_banco,
                           QStringLiteral("select emp_cont_nome, emp_cont_cnpj, emp_cont_cpf, emp_cont_crc, emp_cont_uf, "
                                          "emp_cont_cep, emp_cont_rua, emp_cont_bairro, emp_cont_fone, emp_cont_fax, "
                                          "emp_cont_email from emp where empparcod = :0"),
                           m_p.Empresa)
            .toList();
    const auto k = [&](int i) { return CampoTexto(cont.value(i)); };
    e.Escrever(u'0', {QStringLiteral("0100"), k(0), k(1), k(2), k(3), k(4), k(5), k(6), QString(), QString(), k(7),
                      QString(), QString(), k(8), k(9), k(10)});
    Aviso(QStringLiteral("REGISTRO 0125: DADOS DO TECNICO/EMPRESA"));
    const TSoftwareHouseLivro& s = m_p.SoftwareHouse;
    e.Escrever(u'0', {QStringLiteral("0125"), CampoTexto(s.Nome), CampoTexto(s.Cnpj), CampoTexto(s.CpfTecnico),
                      CampoTexto(s.Fone), QString(), CampoTexto(s.Email)});

    Aviso(QStringLiteral("REGISTRO 0150: TABELA DE CADASTRO DO PARTICIPANTE"));
    Aviso(QStringLiteral("REGISTRO 0175: ENDERECO POR PARTICIPANTE"));
    {
        TQuery q;
        Abrir(q, Registro0150());
        TField &cod = q[u"parcod"], &des = q[u"pardes"], &doc = q[u"parcnpjcpf"], &uf = q[u"munufsigla"],
               &ie = q[u"parierg"], &ibge = q[u"muncodibge"], &cep = q[u"parcep"], &rua = q[u"parrua"],
               &bai = q[u"parbai"], &fone = q[u"parfone"], &fax = q[u"parfax"];
        for (q.First(); !q.Eof(); q.Next()) {
            const QString d = T(doc);
            e.Escrever(u'0', {QStringLiteral("0150"), T(cod), T(des), QStringLiteral("01058"),
                              d.size() == 14 ? d : QString(), d.size() == 11 ? d : QString(), QString(), QString(), T(uf),
                              T(ie), QString(), T(ibge), QString(), QString()});
            const QString digitos = ExtrairDigitos(T(cep));
            e.Escrever(u'0', {QStringLiteral("0175"),
                              digitos.isEmpty() ? QStringLiteral("00000000") : CampoCodigo(digitos.toLongLong(), 8),
                              T(rua), QString(), QString(), T(bai), QStringLiteral("00000000"), QString(), T(fone),
                              T(fax)});
        }
    }
    Aviso(QStringLiteral("REGISTRO 0200: TABELA DE IDENTIFICACAO DO ITEM"));
    {
        TQuery q;
        Abrir(q, Registro0200());
        TField &cod = q[u"procod"], &des = q[u"prodes"], &gen = q[u"estgenero"];
        for (q.First(); !q.Eof(); q.Next())
            e.Escrever(u'0', {QStringLiteral("0200"), CampoCodigo(cod.AsString().toLongLong(), 10), T(des), T(gen),
                              QString()});
    }
    Aviso(QStringLiteral("REGISTRO 0400: TABELA DE NATUREZA DA OPERACAO"));
    {
        TQuery q;
        Abrir(q, QStringLiteral("select opnfcod, opnfdes ") + De(QStringLiteral(":3")) +
                     QStringLiteral(" join cfop on nficfopcod = cfopcod") + Periodo() +
                     QStringLiteral(" group by opnfcod, opnfdes order by opnfcod"));
        for (q.First(); !q.Eof(); q.Next())
            e.Escrever(u'0', {QStringLiteral("0400"), T(q.Fields(0)), T(q.Fields(1))});
    }
    Aviso(QStringLiteral("REGISTRO 0450: TABELA DE INFORMAÇÃO COMPLEMENTAR/OBSERVAÇÃO"));
    for (const TCodigoAjuste& c : Codigos0450())
        if (Valor(c) > 0)
            e.Escrever(u'0', {QStringLiteral("0450"), QLatin1String(c.Codigo), QString::fromUtf8(c.Descricao)});
    Aviso(QStringLiteral("REGISTRO 0990: ENCERRAMENTO DO BLOCO 0"));
    e.Encerrar(u'0');
}

// ---- blocks A to D ---------------------------------------------------------------------------------------------

QString TLivroEletronico::DocumentosC020() const
{
    // Invoices without a sales order or plan (supplier entries among them) are kept, their payment "0".
    return QStringLiteral("select ") + QLatin1String(kDocumento) +
           QStringLiteral(", nfcod, case when opnfnat='E' then '1' else '0' end as ind_emit, nfparcod, parcnpjcpf, "
                          "case when nfsta='EX' then '02' else '00' end as cod_sit, nfserie, nfnum, nfempparcod, "
                          "nfdtemi, nfcadhorario as nf_ent_sai, nfopnfcod, case when max(plpgpzmedio) > 0 then '1' "
                          "else '0' end as pagamento, ") +
           QLatin1String(kVcont) +
           QStringLiteral(" as i_vcont, round(nfvldesc,2) as vdesc, case when nftipofrete = 'C' then '0' else '1' end "
                          "as tipo_frete, nfvlfrete as vfrete, nfvlseguro as vseguro, nfvloutrasdesp as vodesp, ") +
           QLatin1String(kIcmsCredito) + QStringLiteral(" as vicms, ") + QLatin1String(kIcmsCredito) +
           QStringLiteral(" as i_vicms, ") + QLatin1String(kSomas) + QLatin1Char(' ') + De(QStringLiteral(":3"), true) +
           QStringLiteral(" left join pv on pvcod = nfpvcod and pvempparcod = nfempparcod left join plpg on pvplpgcod "
                          "= plpgcod join par on nfparcod = parcod") +
           Periodo() + QStringLiteral(" group by nfcod, opnfnat, parcnpjcpf") + QLatin1String(kOrdemDocumentos);
}

QString TLivroEletronico::ItensC300() const
{
    // Each item once: the taxation rules of its NCM are no part of the item.
    return QStringLiteral("select nfcod, cast(nfiprocod as varchar(100)) as procod, round(nfivlunit/coalesce(nullif("
                          "nfiuvemult,0),1),4) as i_vun, nfiqtde as i_qtde, uveun as i_un, nfivl as i_vt, nfivldesc as "
                          "i_vdesc, nficstcod as i_cst, nficfopcod as i_cfop, nfibcicms as i_vbcicms, nfialiqicms as "
                          "i_aliqicms, round(case when opnfnat='E' and nfiaprovcredicms='N' then 0 else nfivlicms end,2) "
                          "as i_vicms, nfibcicmsst as i_vbcicmsret, nfivlicmsst as i_vicmsret, nfialiqicmsst as "
                          "i_aliqicmsret, nfialiqipi as i_aliqipi, nfivlipi as i_vipi ") +
           De(QStringLiteral(":3")) +
           QStringLiteral(" join pro on procod = nfiprocod join uve on nfiprocod = uveprocod and nfiuvecod = uvecod "
                          "join est on estprocod = nfiprocod and estempparcod = nfinfempparcod") +
           Periodo() + QLatin1String(kOrdemDocumentos) + QStringLiteral(", nficfopcod, nfiseq");
}

void TLivroEletronico::BlocosAD(TEscritorLivroFiscal& e)
{
    const QString ibge = CampoTexto(AbrirConsultaValor(m_banco,
                                                       QStringLiteral("select muncodibge from par join mun on "
                                                                      "parmuncod = muncod where parcod = :0"),
                                                       m_p.Empresa));
    for (QChar b : {u'A', u'B'}) {
        Aviso(QStringLiteral("REGISTRO %1001: ABERTURA DO BLOCO %1").arg(b));
        e.Escrever(b, {QString(b) + QStringLiteral("001"), QStringLiteral("1"), ibge});
        Aviso(QStringLiteral("REGISTRO %1990: ENCERRAMENTO DO BLOCO %1").arg(b));
        e.Encerrar(b);
    }
    Aviso(QStringLiteral("REGISTRO C001: ABERTURA DO BLOCO C"));
    e.Escrever(u'C', {QStringLiteral("C001"), QStringLiteral("0")});
    if (Tare()) {
        Aviso(QStringLiteral("REGISTRO C005: BENEFICIO FISCAL - CAMPOS ADICIONAIS"));
        e.Escrever(u'C', {QStringLiteral("C005"), QStringLiteral("DF"), QStringLiteral("C020"), QStringLiteral("26"),
                          QStringLiteral("1")});
        e.Escrever(u'C', {QStringLiteral("C005"), QStringLiteral("DF"), QStringLiteral("C300"), QStringLiteral("25"),
                          QStringLiteral("3")});
    }
    Aviso(QStringLiteral("REGISTRO C020: DOCUMENTO - NOTA FISCAL (CODIGO 01) E NOTA FISCAL DE PRODUTOR (CODIGO 04)"));
    Aviso(QStringLiteral("REGISTRO C300: ITENS DO DOCUMENTO"));
    {
        TQuery& d = m_documentos;
        TQuery i;
        Abrir(d, DocumentosC020());
        Abrir(i, ItensC300());
        i.First();
        TField &itemNota = i[u"nfcod"], &iProduto = i[u"procod"], &iUnitario = i[u"i_vun"], &iQtde = i[u"i_qtde"],
               &iUn = i[u"i_un"], &iValor = i[u"i_vt"], &iDesconto = i[u"i_vdesc"], &iCst = i[u"i_cst"],
               &iCfop = i[u"i_cfop"], &iBase = i[u"i_vbcicms"], &iAliq = i[u"i_aliqicms"], &iIcms = i[u"i_vicms"],
               &iBaseSt = i[u"i_vbcicmsret"], &iAliqSt = i[u"i_aliqicmsret"], &iSt = i[u"i_vicmsret"],
               &iAliqIpi = i[u"i_aliqipi"], &iIpi = i[u"i_vipi"];
        const QString zero = CampoValor(0);
        for (d.First(); !d.Eof(); d.Next()) {
            QStringList c;
            const bool normal = d[u"cod_sit"].AsString() == QLatin1String("00");
            const auto val = [&](const char* campo) { return normal ? V(d[campo]) : zero; };
            c << QStringLiteral("C020") << (normal ? T(d[u"tipo_op"]) : QStringLiteral("0"))
              << (normal ? T(d[u"ind_emit"]) : QStringLiteral("0"))
              << (normal ? ParticipanteC020(d[u"nfparcod"]) : QString()) << QStringLiteral("55") << T(d[u"cod_sit"])
              << T(d[u"nfserie"]) << T(d[u"nfnum"]) << D(d[u"nfdtemi"]) << D(d[u"nf_ent_sai"]) << T(d[u"nfopnfcod"])
              << val("i_vcont") << (normal ? T(d[u"pagamento"]) : QStringLiteral("0")) << val("vdesc")
              << val("i_vpro") << (normal ? T(d[u"tipo_frete"]) : QStringLiteral("0")) << val("vfrete")
              << val("vseguro") << val("vodesp") << val("i_vbcicms") << val("vicms") << val("i_vbcicmsret")
              << val("i_vicmsret") << val("i_vipi") << QString();
            if (Tare())
                c << QStringLiteral("1");
            e.Escrever(u'C', c);
            const int nota = d[u"nfcod"].AsInteger();
            int item = 0;
            for (; !i.Eof() && itemNota.AsInteger() == nota; i.Next()) {
                // The IPI base written is the item's value.
                QStringList l;
                l.reserve(27);
                l << QStringLiteral("C300") << QString::number(++item)
                  << CampoCodigo(iProduto.AsString().toLongLong(), 10) << CampoQuantidade(Real(iUnitario))
                  << CampoQuantidade(Real(iQtde)) << T(iUn) << V(iValor) << V(iDesconto) << QStringLiteral("0")
                  << QString() << QString() << QString() << T(iCst) << T(iCfop) << V(iBase) << V(iAliq) << V(iIcms)
                  << V(iBaseSt) << V(iAliqSt) << V(iSt) << QString() << V(iValor) << V(iAliqIpi) << V(iIpi);
                CamposTareC300(l, i);
                e.Escrever(u'C', l);
            }
        }
    }
    Aviso(QStringLiteral("REGISTRO C990: ENCERRAMENTO DO BLOCO C"));
    e.Encerrar(u'C');
    Aviso(QStringLiteral("REGISTRO D001: ABERTURA DO BLOCO D"));
    e.Escrever(u'D', {QStringLiteral("D001"), QStringLiteral("1")});
    Aviso(QStringLiteral("REGISTRO D990: ENCERRAMENTO DO BLOCO D"));
    e.Encerrar(u'D');
}

// ---- block E ---------------------------------------------------------------------------------------------------

QList<TCodigoAjuste> TLivroEletronico::CodigosE340() const
{
    using L = TListasCfopLivro;
    return {
        {"000", TMontante::Icms, L::SaidaInterna(), "Debito: saídas internas"},
        {"001", TMontante::Icms, L::SaidaInterestadual(), "Debito: saídas interestaduais"},
        {"002", TMontante::St, L::STInterna(), "Debito: saidas internas com ICMS da substituicao tributaria"},
        {"003", TMontante::St, L::STInterestadual(), "Debito: saidas interestaduais com ICMS da substituicao tributaria"},
        {"300", TMontante::Icms, L::EntradaInterna(), "Credito: entradas internas"},
        {"301", TMontante::Icms, L::EntradaInterestadual(), "Credito: entradas interestaduais"},
        {"499", TMontante::Digitado, {}, "Outros créditos"},
    };
}

QList<TObrigacao> TLivroEletronico::ObrigacoesE350() const
{
    using L = TListasCfopLivro;
    return {{QStringLiteral("002"), QStringLiteral("1350"), QString(), Somar(TMontante::St, L::STInterna())},
            {QStringLiteral("999"), QStringLiteral("100048"), QString(), Somar(TMontante::St, L::STInterestadual())}};
}

QList<double> TLivroEletronico::ValoresE360() const
{
    using L = TListasCfopLivro;
    // The exits and their ST whatever the invoice's species; the entries of species "NF".
    const double saida = Somar(TMontante::Icms, L::Saida(), false), entrada = Somar(TMontante::Icms, L::Entrada());
    const double debitos = saida;
    const double creditos = entrada + m_p.OutrosCreditos;
    const double total = creditos + m_p.SaldoCredorAnterior;
    const double credor = total - debitos > 0 ? total - debitos : 0;
    const double devedor = debitos - total > 0 ? debitos - total : 0;
    return {saida, 0, 0, debitos, entrada, m_p.OutrosCreditos, 0, creditos, m_p.SaldoCredorAnterior, total, credor,
            devedor, 0, devedor, 0, Somar(TMontante::St, L::SaidaInterna(), false), 0, 0, 0, 0,
            Somar(TMontante::St, L::SaidaInterestadual(), false)};
}

void TLivroEletronico::BlocoE(TEscritorLivroFiscal& e)
{
    using L = TListasCfopLivro;
    Aviso(QStringLiteral("REGISTRO E001: ABERTURA DO BLOCO E"));
    e.Escrever(u'E', {QStringLiteral("E001"), QStringLiteral("0")});
    Aviso(QStringLiteral("REGISTRO E020: LANCAMENTO - NOTA FISCAL (CODIGO 01) E NOTA FISCAL DE PRODUTOR (CODIGO 04)"));
    Aviso(QStringLiteral("REGISTRO E025: VALORES PARCIAIS DO LANCAMENTO"));
    {
        // The documents of C020 but the cancelled ones.
        TQuery& d = m_documentos;
        TQuery p;
        Abrir(p, QStringLiteral("select nfcod, nficfopcod as i_cfop, nfialiqicms as i_aliqicms, ") + QLatin1String(kVcont) +
                     QStringLiteral(" as i_vcont, ") + QLatin1String(kIcmsCredito) + QStringLiteral(" as i_vicms, ") +
                     QLatin1String(kSomas) + QLatin1Char(' ') + De(QStringLiteral(":3")) +
                     QStringLiteral(" join par on nfparcod = parcod") + Periodo() +
                     QStringLiteral(" group by nfcod, opnfnat, nficfopcod, nfialiqicms") +
                     QLatin1String(kOrdemDocumentos) + QStringLiteral(", nficfopcod, nfialiqicms"));
        p.First();
        TField &parcialNota = p[u"nfcod"], &pCfop = p[u"i_cfop"], &pVcont = p[u"i_vcont"], &pBase = p[u"i_vbcicms"],
               &pAliq = p[u"i_aliqicms"], &pIcms = p[u"i_vicms"], &pSt = p[u"i_vicmsret"], &pIsento = p[u"i_visento"],
               &pVpro = p[u"i_vpro"], &pIpi = p[u"i_vipi"];
        const QString zero = CampoValor(0);
        for (d.First(); !d.Eof(); d.Next()) {
            if (d[u"cod_sit"].AsString() != QLatin1String("00"))
                continue;
            e.Escrever(u'E', {QStringLiteral("E020"), T(d[u"tipo_op"]), QStringLiteral("0"), T(d[u"nfparcod"]),
                              QStringLiteral("01"), T(d[u"cod_sit"]), T(d[u"nfserie"]), T(d[u"nfnum"]), D(d[u"nfdtemi"]),
                              QString(), D(d[u"nf_ent_sai"]), V(d[u"i_vcont"]), V(d[u"i_vbcicms"]), V(d[u"i_vicms"]),
                              V(d[u"i_vicmsret"]), zero, QStringLiteral("00"), V(d[u"i_visento"]), zero,
                              V(d[u"i_vpro"]), V(d[u"i_vipi"]), zero, zero, QString()});
            const int nota = d[u"nfcod"].AsInteger();
            for (; !p.Eof() && parcialNota.AsInteger() == nota; p.Next())
                e.Escrever(u'E', {QStringLiteral("E025"), T(pCfop), V(pVcont), V(pBase), V(pAliq), V(pIcms), V(pSt),
                                  QString(), V(pIsento), QString(), V(pVpro), V(pIpi), QString(), QString()});
        }
    }
    Aviso(QStringLiteral("REGISTRO E300: PERIODO DA APURACAO DO ICMS"));
    e.Escrever(u'E', {QStringLiteral("E300"), CampoData(m_p.Inicio), CampoData(m_p.Fim)});
    Aviso(QStringLiteral("REGISTRO E310: CONSOLIDAÇÃO DOS VALORES DO ICMS POR CFOP"));
    {
        TQuery q;
        Abrir(q, QStringLiteral("select nficfopcod as i_cfop, ") + QLatin1String(kVcont) + QStringLiteral(" as i_vcont, ") +
                     QLatin1String(kIcmsCredito) + QStringLiteral(" as i_vicms, ") + QLatin1String(kSomas) +
                     QLatin1Char(' ') + De(QStringLiteral(":3")) + QStringLiteral(" join par on nfparcod = parcod") +
                     Periodo() + QStringLiteral(" group by nficfopcod order by nficfopcod"));
        for (q.First(); !q.Eof(); q.Next())
            e.Escrever(u'E', {QStringLiteral("E310"), T(q[u"i_cfop"]), V(q[u"i_vcont"]), V(q[u"i_vbcicms"]),
                              V(q[u"i_vicms"]), V(q[u"i_vicmsret"]), CampoValor(0), V(q[u"i_visento"]),
                              CampoValor(0)});
    }
    Aviso(QStringLiteral("REGISTRO E340: AJUSTES DA APURAÇÃO DO ICMS"));
    for (const TCodigoAjuste& c : CodigosE340())
        if (Valor(c) > 0)
            e.Escrever(u'E', {QStringLiteral("E340"), QLatin1String(c.Codigo), CampoValor(Valor(c)), QString(),
                              QString(), QStringLiteral("0"), QString::fromUtf8(c.Descricao), QLatin1String(c.Codigo)});
    Aviso(QStringLiteral("REGISTRO E350: OBRIGAÇÕES DO ICMS A RECOLHER"));
    {
        // Due the 21st of the month after the period, whenever the book is made.
        const QString vencimento = CampoData(QDate(m_p.Fim.year(), m_p.Fim.month(), 1).addMonths(1).addDays(20));
        for (const TObrigacao& o : ObrigacoesE350())
            if (o.Valor > 0)
                e.Escrever(u'E', {QStringLiteral("E350"), o.Codigo, CampoValor(o.Valor), vencimento, o.Receita, o.Uf,
                                  QString(), QStringLiteral("0"),
                                  QStringLiteral("ICMS da substituição tributária pelas saídas para o Estado"),
                                  QStringLiteral("000")});
    }
    Aviso(QStringLiteral("REGISTRO E360: APURAÇÃO DO ICMS"));
    {
        QStringList c{QStringLiteral("E360")};
        for (double v : ValoresE360())
            c << CampoValor(v);
        e.Escrever(u'E', c);
    }
    Aviso(QStringLiteral("REGISTRO E990: ENCERRAMENTO DO BLOCO E"));
    e.Encerrar(u'E');
}

// ---- the TARE book ---------------------------------------------------------------------------------------------

class TLivroEletronicoTare : public TLivroEletronico {
public:
    using TLivroEletronico::TLivroEletronico;

protected:
    QList<int> ListaDocumentos() const override { return TListasCfopLivro::DocumentosTare(); }
    bool Tare() const override { return true; }
    QString InscricaoEstadual(const QString& Ie) const override { return Ie; }
    QString ParticipanteC020(const TField& Parceiro) const override { return T(Parceiro); }

    QString Registro0150() const override
    {
        // Codes as text: they come in the order of their text.
        return QStringLiteral("select cast(parcod as varchar(254)) as parcod, pardes, parcnpjcpf, munufsigla, parierg, "
                              "muncodibge, parcep, parrua, parbai, parfone, parfax ") +
               De(QStringLiteral(":3")) + QStringLiteral(" join par on nfparcod = par.parcod join mun on parmuncod = muncod") +
               QStringLiteral(" where nfcadhorario between :0 and :1 and nfempparcod = :2") +
               QStringLiteral(" group by par.parcod, pardes, parcnpjcpf, munufsigla, parierg, muncodibge, parcep, "
                              "parrua, parbai, parfone, parfax order by 1");
    }

    QString Registro0200() const override
    {
        // The item code is the product's followed by its sub-segment's (wide enough for any two codes).
        return QStringLiteral("select cast(cast(procod as varchar(254))||cast(ssegcod as varchar(254)) as bigint) as "
                              "procod, cast(segdes||' '||marcasdes||' '||ssegdes as varchar(50)) as prodes, "
                              "estgenero ") +
               De(QStringLiteral(":3")) +
               QStringLiteral(" join pro on nfiprocod = procod join seg on prosegcod = segcod join marcas on "
                              "promarcascod = marcascod join sseg on nfiuvecod = ssegcod join est on procod = estprocod "
                              "and estempparcod = nfinfempparcod") +
               Periodo() +
               QStringLiteral(" group by procod, ssegcod, segdes, marcasdes, ssegdes, estgenero order by 1");
    }

    QList<TCodigoAjuste> Codigos0450() const override
    {
        return {
            {"000", TMontante::Icms, kTareSaidaInterna, "Debito: saidas internas"},
            {"001", TMontante::Icms, kTareSaidaInterestadual0450, "Debito: saidas interestaduais"},
            {"002", TMontante::St, {5403}, "Debito: saidas internas com ICMS da substituicao tributaria"},
            {"003", TMontante::St, {6403}, "Debito: saidas interestaduais com ICMS da substituicao tributaria"},
            {"102", TMontante::Tare, kTare102Registro0450, "Outro debito: pagamento de debito proprio - TARE"},
            {"299", TMontante::Icms, Unir({kTareEntradaInterna, kTareEntradaInterestadual}),
             "Outros estornos de creditos - Estorno das Entradas"},
            {"300", TMontante::Icms, kTareEntradaInterna, "Credito: entradas internas"},
            {"301", TMontante::Icms, kTareEntradaInterestadual, "Credito: entradas interestaduais"},
            {"599", TMontante::IcmsSt,
             Unir({kTareSaidaInterna, kTareSaidaInterestadual}), "Outros estornos de debitos - Estorno das Saidas"},
        };
    }

    QString DocumentosC020() const override
    {
        // No sales order: the payment is "1" and the ICMS the invoice's own total.
        return QStringLiteral("select ") + QLatin1String(kDocumento) +
               QStringLiteral(", nfcod, case when opnfnat='E' then '1' else '0' end as ind_emit, nfparcod, parcnpjcpf, "
                              "case when nfsta='EX' then '02' else '00' end as cod_sit, nfserie, nfnum, nfempparcod, "
                              "nfdtemi, nfcadhorario as nf_ent_sai, nfopnfcod, '1' as pagamento, ") +
               QLatin1String(kVcont) +
               QStringLiteral(" as i_vcont, round(nfvldesc,2) as vdesc, case when nftipofrete = 'C' then '0' else '1' "
                              "end as tipo_frete, nfvlfrete as vfrete, nfvlseguro as vseguro, nfvloutrasdesp as vodesp, "
                              "nfvicms as vicms, ") +
               QLatin1String(kIcmsCredito) + QStringLiteral(" as i_vicms, ") + QLatin1String(kSomas) + QLatin1Char(' ') +
               De(QStringLiteral(":3"), true) +
               QStringLiteral(" join par on nfparcod = parcod") + Periodo() +
               QStringLiteral(" group by nfcod, opnfnat, parcnpjcpf") + QLatin1String(kOrdemDocumentos);
    }

    QString ItensC300() const override
    {
        return QStringLiteral("select nfcod, cast(nfiprocod as varchar(100)) as procod, round(nfivlunit/coalesce(nullif("
                              "nfiuvemult,0),1),4) as i_vun, nfiqtde as i_qtde, uveun as i_un, nfivl as i_vt, nfivldesc "
                              "as i_vdesc, nficstcod as i_cst, nficfopcod as i_cfop, nfibcicms as i_vbcicms, nfialiqicms "
                              "as i_aliqicms, round(case when opnfnat='E' and nfiaprovcredicms='N' then 0 else nfivlicms "
                              "end,2) as i_vicms, nfibcicmsst as i_vbcicmsret, nfivlicmsst as i_vicmsret, nfialiqicmsst "
                              "as i_aliqicmsret, nfialiqipi as i_aliqipi, nfivlipi as i_vipi, nfiitem "
                              "as item_tare, gtpercrbcicms as percrbcicms ") +
               De(QStringLiteral(":3")) +
               QStringLiteral(" join uve on nfiprocod = uveprocod and nfiuvecod = uvecod join est on nfiprocod = "
                              "estprocod and estempparcod = nfinfempparcod join gt on estgtcode = gtcod") +
               Periodo() + QLatin1String(kOrdemDocumentos) + QStringLiteral(", nficfopcod, nfiseq");
    }

    void CamposTareC300(QStringList& l, TQuery& i) const override
    {
        l << QStringLiteral("1") << T(i[u"item_tare"]) << V(i[u"percrbcicms"]);
    }

    QList<TCodigoAjuste> CodigosE340() const override
    {
        return {
            {"000", TMontante::Icms, kTareSaidaInterna, "Debito: saídas internas"},
            {"001", TMontante::Icms, kTareSaidaInterestadual, "Debito: saídas interestaduais"},
            {"002", TMontante::St, {5403}, "Debito: saidas internas com ICMS da substituicao tributaria"},
            {"003", TMontante::St, {6403}, "Debito: saidas interestaduais com ICMS da substituicao tributaria"},
            {"102", TMontante::Tare, kTare102, "Outro debito: pagamento de debito proprio - TARE", true},
            {"299", TMontante::Icms, Unir({kTareEntradaInterna, kTareEntradaInterestadual}),
             "Outros estornos de creditos - Estorno das Entradas"},
            {"300", TMontante::Icms, kTareEntradaInterna, "Credito: entradas internas"},
            {"301", TMontante::Icms, kTareEntradaInterestadual, "Credito: entradas interestaduais"},
            {"499", TMontante::Digitado, {}, "Outros créditos"},
            {"599", TMontante::Icms, Unir({kTareSaidaInterna, kTareSaidaInterestadual}),
             "Outros estornos de debitos - Estorno das Saidas"},
        };
    }

    QList<TObrigacao> ObrigacoesE350() const override
    {
        // One row per destination state: a client's delivery municipality, any other party's own; the internal
        // one's state field left empty.
        const QString estado =
            QStringLiteral(" join (select munufsigla, cliparcod from mun join cli on climuncodent = muncod union "
                           "(select munufsigla, p.parcod from mun join par as p on p.parmuncod = muncod join (select "
                           "parcod from par except select cliparcod from cli) as p2 on p.parcod = p2.parcod)) as m on "
                           "m.cliparcod = nfparcod");
        QList<TObrigacao> r;
        for (const auto& [codigo, receita, cfop] : {std::tuple{"002", "1350", 5403}, std::tuple{"999", "100048", 6403}}) {
            TQuery q;
            Abrir(q,
                  QStringLiteral("select m.munufsigla, sum(round(nfivlicmsst,2)) ") + De(QStringLiteral(":4")) + estado +
                      Periodo() + QStringLiteral(" group by m.munufsigla order by m.munufsigla"),
                  {Lista({cfop})});
            for (q.First(); !q.Eof(); q.Next())
                r << TObrigacao{QLatin1String(codigo), QLatin1String(receita),
                                cfop == 5403 ? QString() : T(q.Fields(0)), Real(q.Fields(1))};
        }
        return r;
    }

    QList<double> ValoresE360() const override
    {
        const double saida = Somar(TMontante::Icms, Unir({kTareSaidaInterna, kTareSaidaInterestadual}), false);
        const double tare = Somar(TMontante::Tare, kTare102, true, true);
        const double entrada = Somar(TMontante::Icms, Unir({kTareEntradaInterna, kTareEntradaInterestadual}));
        const double debitos = saida + tare + entrada;
        const double creditos = entrada + m_p.OutrosCreditos + saida;
        const double total = creditos + m_p.SaldoCredorAnterior;
        const double credor = total - debitos > 0 ? total - debitos : 0;
        const double devedor = debitos - total > 0 ? debitos - total : 0;
        return {saida, tare, entrada, debitos, entrada, m_p.OutrosCreditos, saida, creditos, m_p.SaldoCredorAnterior,
                total, credor, devedor, 0, devedor, 0, Somar(TMontante::St, {5403}, false), 0, 0, 0, 0,
                Somar(TMontante::St, {6403}, false)};
    }
};

} // namespace

QString GerarLivroEletronico(TDatabase& Banco, const TParametrosLivroEletronico& Parametros,
                             const TEventosLivroEletronico& Eventos)
{
    if (Parametros.Tare)
        return TLivroEletronicoTare(Banco, Parametros, Eventos).Gerar();
    return TLivroEletronico(Banco, Parametros, Eventos).Gerar();
}

} // namespace tavoren
