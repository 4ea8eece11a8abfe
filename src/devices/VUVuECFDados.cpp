#include "VUVuECFDados.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/ConversionError.h"
#include "framework/data/FormatoNumero.h"

#include <cmath>

namespace tavoren {

namespace {

const QString kMsgTipo = QStringLiteral("Valores válidos para TVUVuECFAliquota.Tipo: \"T\" - ICMS ou \"S\" - ISS");

QStringList campos(const QString& texto) { return CamposTextoECF(texto); }

double lerNumero(const QString& texto)
{
    double v = 0;
    if (!TryStrToFloat(texto, v))
        throw ConversionError(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
    return v;
}

qint32 lerInteiro(const QString& texto)
{
    bool ok = false;
    const qint32 v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return v;
}

bool lerBooleano(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t == QLatin1String("-1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t == QLatin1String("0") || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    throw ConversionError(QStringLiteral("'%1' não é um valor booleano válido").arg(texto));
}

QString booleano(bool v) { return v ? QStringLiteral("-1") : QStringLiteral("0"); }
QString total(double v) { return FloatToStr(ArredondarValor(v, 2)); }

const QString kFormatoData = QStringLiteral("dd/MM/yyyy hh:mm:ss");

QString dataTexto(const QDateTime& d)
{
    return d.isValid() ? d.toString(kFormatoData) : QStringLiteral("30/12/1899");
}

QDateTime lerData(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t == QLatin1String("30/12/1899") || t == QLatin1String("30/12/1899 00:00:00"))
        return {};
    QDateTime d = QDateTime::fromString(t, kFormatoData);
    if (!d.isValid())
        d = QDateTime(QDate::fromString(t, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
    if (!d.isValid())
        throw ConversionError(QStringLiteral("'%1' não é uma data válida").arg(texto));
    return d;
}

bool conhecido(double v) { return v > -1; }

} // namespace

QStringList CamposTextoECF(const QString& Texto)
{
    QStringList partes = Texto.split(QLatin1Char('|'));
    if (!partes.isEmpty() && partes.last().isEmpty())
        partes.removeLast();
    return partes;
}

// ---- tables ----------------------------------------------------------------------------------------------------

void TVUVuECFAliquota::SetTipo(QChar Valor)
{
    QChar t = Valor.toUpper();
    if (t == u' ')
        t = u'T';
    if (t != u'T' && t != u'S')
        throw EVUVuECFErro(kMsgTipo);
    m_tipo = t;
}

void TVUVuECFAliquota::Assign(const TVUVuECFAliquota& o)
{
    *this = o;
}

QString TVUVuECFAliquota::AsString() const
{
    return QString::number(Sequencia) + u'|' + Indice + u'|' + FloatToStr(Aliquota) + u'|' + m_tipo + u'|'
           + total(Total) + u'|';
}

void TVUVuECFAliquota::SetAsString(const QString& Texto)
{
    const QStringList f = campos(Texto);
    if (f.size() < 5)
        return;
    Sequencia = quint8(lerInteiro(f[0]));
    Indice = f[1];
    Aliquota = lerNumero(f[2]);
    SetTipo(f[3].isEmpty() ? QChar(u' ') : f[3][0]);
    Total = lerNumero(f[4]);
}

void TVUVuECFTotalizadorNaoTributado::SetTipo(QChar Valor)
{
    if (Valor != u'T' && Valor != u'S')
        throw EVUVuECFErro(kMsgTipo);
    m_tipo = Valor;
}

TVUVuECFTotalizadorNaoTributado* TVUVuECFTotalizadoresNaoTributados::New()
{
    return Add(new TVUVuECFTotalizadorNaoTributado);
}

void TVUVuECFFormaPagamento::Assign(const TVUVuECFFormaPagamento& o)
{
    *this = o;
}

QString TVUVuECFFormaPagamento::AsString() const
{
    return Indice + u'|' + Descricao + u'|' + booleano(PermiteVinculado) + u'|' + total(Total) + u'|'
           + dataTexto(Data) + u'|' + Complemento + u'|';
}

void TVUVuECFFormaPagamento::SetAsString(const QString& Texto)
{
    const QStringList f = campos(Texto);
    if (f.size() < 6)
        return;
    Indice = f[0];
    Descricao = f[1];
    PermiteVinculado = lerBooleano(f[2]);
    Total = lerNumero(f[3]);
    Data = lerData(f[4]);
    Complemento = f[5];
}

void TVUVuECFRelatorioGerencial::Assign(const TVUVuECFRelatorioGerencial& o)
{
    *this = o;
}

QString TVUVuECFRelatorioGerencial::AsString() const
{
    return Indice + u'|' + Descricao + u'|' + QString::number(Contador);
}

void TVUVuECFRelatorioGerencial::SetAsString(const QString& Texto)
{
    const QStringList f = campos(Texto);
    if (f.size() < 3)
        return;
    Indice = f[0];
    Descricao = f[1];
    Contador = lerInteiro(f[2]);
}

void TVUVuECFComprovanteNaoFiscal::Assign(const TVUVuECFComprovanteNaoFiscal& o)
{
    *this = o;
}

QString TVUVuECFComprovanteNaoFiscal::AsString() const
{
    return Indice + u'|' + Descricao + u'|' + booleano(PermiteVinculado) + u'|' + FormaPagamento + u'|'
           + total(Total) + u'|' + QString::number(Contador) + u'|';
}

void TVUVuECFComprovanteNaoFiscal::SetAsString(const QString& Texto)
{
    const QStringList f = campos(Texto);
    if (f.size() < 6)
        return;
    Indice = f[0];
    Descricao = f[1];
    PermiteVinculado = lerBooleano(f[2]);
    FormaPagamento = f[3];
    Total = lerNumero(f[4]);
    Contador = lerInteiro(f[5]);
}

// ---- consumer --------------------------------------------------------------------------------------------------

void TVUVuECFConsumidor::AtribuiConsumidor(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco)
{
    const QString documento = CPF_CNPJ.trimmed(), nome = Nome.trimmed(), endereco = Endereco.trimmed();
    if (documento.isEmpty())
        throw EVUVuECFErro(QStringLiteral("CPF/CNPJ Não informado"));
    if (!endereco.isEmpty() && nome.isEmpty())
        throw EVUVuECFErro(QStringLiteral("Para informar o Endereço é necessário informar o Nome"));
    m_documento = documento;
    m_nome = nome;
    m_endereco = endereco;
    m_enviado = false;
}

void TVUVuECFConsumidor::Zera()
{
    m_documento.clear();
    m_nome.clear();
    m_endereco.clear();
    m_enviado = false;
}

bool TVUVuECFConsumidor::Atribuido() const
{
    return !m_documento.isEmpty() || !m_nome.isEmpty() || !m_endereco.isEmpty();
}

// ---- daily closing ---------------------------------------------------------------------------------------------

void TVUVuECFDadosRZ::Clear()
{
    TodasAliquotas.Clear();
    AliquotasICMS.Clear();
    AliquotasISSQN.Clear();
    TotalizadoresNaoFiscais.Clear();
    RelatoriosGerenciais.Clear();
    MeiosDePagamento.Clear();
    DataDaImpressora = DataDoMovimento = DataHoraEmissao = QDateTime();
    NumSerie.clear();
    NumSerieMFD.clear();
    NumECF.clear();
    NumLoja.clear();
    NumCOOInicial.clear();
    COO = CRZ = CRO = GNF = CCF = CFD = CDC = GRG = GNFC = CFC = NCN = CCDC = -1;
    VendaBruta = VendaLiquida = GrandeTotal = -1;
    TotalDescontos = TotalCancelamentos = TotalAcrescimos = -1;
    TotalDescontosISSQN = TotalCancelamentosISSQN = TotalAcrescimosISSQN = -1;
    TotalNaoFiscal = TotalDescontosOPNF = TotalCancelamentosOPNF = TotalAcrescimosOPNF = TotalTroco = -1;
    TotalICMS = TotalISSQN = -1;
    TotalSubstituicaoTributaria = TotalNaoTributado = TotalIsencao = -1;
    TotalSubstituicaoTributariaISSQN = TotalNaoTributadoISSQN = TotalIsencaoISSQN = -1;
}

void TVUVuECFDadosRZ::SetDataDoMovimento(const QDateTime& Valor)
{
    if (Valor != DataDoMovimento)
        DataDoMovimento = Valor.isValid() ? QDateTime(Valor.date(), QTime(0, 0)) : QDateTime();
}

void TVUVuECFDadosRZ::AdicionaAliquota(TVUVuECFAliquota* Aliquota)
{
    TodasAliquotas.Add(Aliquota);
    if (Aliquota->Tipo() == u'S')
        AliquotasISSQN.Add(Aliquota);
    else
        AliquotasICMS.Add(Aliquota);
}

void TVUVuECFDadosRZ::CalculaValoresVirtuais()
{
    auto somaLista = [](double& alvo, const auto& lista) {
        if (alvo >= 0)
            return;
        if (lista.Count() > 0)
            alvo = 0;
        for (auto* item : lista)
            alvo += item->Total;
    };
    somaLista(TotalNaoFiscal, TotalizadoresNaoFiscais);
    somaLista(TotalICMS, AliquotasICMS);
    somaLista(TotalISSQN, AliquotasISSQN);
    if (VendaBruta < 0) {
        double soma = 0;
        for (double v : {TotalIsencao, TotalNaoTributado, TotalSubstituicaoTributaria, TotalDescontos,
                         TotalCancelamentos, TotalIsencaoISSQN, TotalNaoTributadoISSQN,
                         TotalSubstituicaoTributariaISSQN, TotalDescontosISSQN, TotalCancelamentosISSQN})
            if (conhecido(v))
                soma += v;
        for (auto* a : TodasAliquotas)
            soma += a->Total;
        if (soma > 0)
            VendaBruta = soma;
    }
    if (VendaLiquida < 0 && conhecido(VendaBruta)) {
        double liquida = VendaBruta;
        for (double v : {TotalCancelamentos, TotalDescontos, TotalISSQN, TotalCancelamentosISSQN, TotalDescontosISSQN,
                         TotalSubstituicaoTributariaISSQN, TotalNaoTributadoISSQN, TotalIsencaoISSQN})
            if (conhecido(v))
                liquida -= v;
        VendaLiquida = liquida;
    }
}

QString TVUVuECFDadosRZ::MontaDadosReducaoZ() const
{
    QString t;
    auto linha = [&t](const QString& l) { t += l + QStringLiteral("\r\n"); };
    auto valor = [&](const QString& chave, const QString& v) { linha(chave + QStringLiteral(" = ") + v); };
    auto dinheiro = [](double v) { return FormatFloat(QStringLiteral("0.00"), v); };
    auto secao = [&](const QString& nome) {
        linha(QString());
        linha(QLatin1Char('[') + nome + QLatin1Char(']'));
    };
    auto indice2 = [](const QString& i) { return i.left(2).leftJustified(2); };
    auto conhecidos = [&](std::initializer_list<std::pair<const char*, double>> totais) {
        for (const auto& [chave, v] : totais)
            if (conhecido(v))
                valor(QLatin1String(chave), dinheiro(v));
    };

    linha(QStringLiteral("[ECF]"));
    if (DataDaImpressora.isValid())
        valor(QStringLiteral("DataECF"), DataDaImpressora.toString(QStringLiteral("dd/MM/yy")));
    if (DataDoMovimento.isValid())
        valor(QStringLiteral("DataMovimento"), DataDoMovimento.toString(QStringLiteral("dd/MM/yy")));
    if (DataHoraEmissao.isValid())
        valor(QStringLiteral("DataHoraEmissao"), DataHoraEmissao.toString(QStringLiteral("dd/MM/yy hh:mm:ss")));
    const std::pair<const char*, const QString*> textos[] = {{"NumSerie", &NumSerie},
                                                            {"NumSerieMFD", &NumSerieMFD},
                                                            {"NumECF", &NumECF},
                                                            {"NumLoja", &NumLoja},
                                                            {"NumCOOInicial", &NumCOOInicial}};
    for (const auto& [chave, v] : textos)
        if (!v->isEmpty())
            valor(QLatin1String(chave), *v);
    const std::pair<const char*, qint32> contadores[] = {
        {"NumCOO", COO}, {"NumCRZ", CRZ}, {"NumCRO", CRO}, {"NumGNF", GNF},   {"NumCCF", CCF},  {"NumCFD", CFD},
        {"NumCDC", CDC}, {"NumGRG", GRG}, {"NumNFC", GNFC}, {"NumGNFC", GNFC}, {"NumCFC", CFC}, {"NumNCN", NCN},
        {"NumCCDC", CCDC}};
    for (const auto& [chave, v] : contadores)
        if (v >= 0)
            valor(QLatin1String(chave), QString::number(v).rightJustified(6, QLatin1Char('0')));

    secao(QStringLiteral("Totalizadores"));
    conhecidos({
        {"VendaBruta", VendaBruta},
        {"VendaLiquida", VendaLiquida},
        {"GrandeTotal", GrandeTotal},
        {"TotalDescontos", TotalDescontos},
        {"TotalCancelamentos", TotalCancelamentos},
        {"TotalAcrescimos", TotalAcrescimos},
        {"TotalDescontosISSQN", TotalDescontosISSQN},
        {"TotalCancelamentosISSQN", TotalCancelamentosISSQN},
        {"TotalAcrescimosISSQN", TotalAcrescimosISSQN},
        {"TotalNaoFiscal", TotalNaoFiscal},
        {"TotalDescontosOPNF", TotalDescontosOPNF},
        {"TotalCancelamentosOPNF", TotalCancelamentosOPNF},
        {"TotalAcrescimosOPNF", TotalAcrescimosOPNF},
        {"TotalTroco", TotalTroco}});

    if (TodasAliquotas.Count() > 0) {
        secao(QStringLiteral("Aliquotas"));
        int posicao = 0;
        for (auto* a : TodasAliquotas) {
            const auto cem = qint64(ArredondarValor(a->Aliquota * 100, 0));
            valor(QString::number(++posicao).rightJustified(2, QLatin1Char('0')) + a->Tipo()
                      + QString::number(cem).rightJustified(4, QLatin1Char('0')),
                  dinheiro(a->Total));
        }
    }

    secao(QStringLiteral("OutrasICMS"));
    conhecidos({
        {"TotalICMS", TotalICMS},
        {"TotalISSQN", TotalISSQN},
        {"TotalSubstituicaoTributaria", TotalSubstituicaoTributaria},
        {"TotalNaoTributado", TotalNaoTributado},
        {"TotalIsencao", TotalIsencao},
        {"TotalSubstituicaoTributariaISSQN", TotalSubstituicaoTributariaISSQN},
        {"TotalNaoTributadoISSQN", TotalNaoTributadoISSQN},
        {"TotalIsencaoISSQN", TotalIsencaoISSQN}});

    if (TotalizadoresNaoFiscais.Count() > 0) {
        secao(QStringLiteral("NaoFiscais"));
        for (auto* c : TotalizadoresNaoFiscais)
            valor(indice2(c->Indice) + u'_' + c->Descricao, dinheiro(c->Total));
        for (auto* c : TotalizadoresNaoFiscais)
            valor(QStringLiteral("CON_") + c->Descricao, QString::number(c->Contador).rightJustified(4, u'0'));
    }
    linha(QString());

    if (RelatoriosGerenciais.Count() > 0) {
        secao(QStringLiteral("RelatoriosGerenciais"));
        for (auto* r : RelatoriosGerenciais)
            valor(indice2(r->Indice) + u'_' + r->Descricao, QString::number(r->Contador).rightJustified(4, u'0'));
    }
    if (MeiosDePagamento.Count() > 0) {
        secao(QStringLiteral("MeiosDePagamento"));
        for (auto* f : MeiosDePagamento)
            valor(indice2(f->Indice) + u'_' + f->Descricao, dinheiro(f->Total));
    }
    return t;
}

// ---- footer data -----------------------------------------------------------------------------------------------

void TVUVuECFRodape::SetMD5(const QString& Valor)
{
    if (Valor == m_md5)
        return;
    const QString maiusculo = Valor.toUpper();
    if (maiusculo.startsWith(QLatin1String("MD-5:")))
        m_md5 = Valor.mid(5);
    else if (maiusculo.startsWith(QLatin1String("MD5:")))
        m_md5 = Valor.mid(4);
    else if (maiusculo.startsWith(QLatin1String("MD5")))
        m_md5 = Valor.mid(3);
    else
        m_md5 = Valor;
}

void TVUVuECFRodape::Clear()
{
    PreVenda.clear();
    DavOs.clear();
    Dav.clear();
    DavFarm.clear();
    NF.clear();
    Restaurante.Imprimir = false;
    Restaurante.ECF = Restaurante.CER = Restaurante.COO = 0;
    NotaLegalDF.ValorICMS = NotaLegalDF.ValorISS = 0;
    Imposto.ValorAproximado = Imposto.ValorAproximadoFederal = Imposto.ValorAproximadoEstadual =
        Imposto.ValorAproximadoMunicipal = 0;
    Imposto.Fonte.clear();
    Imposto.Chave.clear();
    Imposto.ModoCompacto = false;
}

// ---- named values ----------------------------------------------------------------------------------------------

int TVUVuInformacao::AsInteger() const
{
    bool ok = false;
    const int v = AsString.trimmed().toInt(&ok);
    return ok ? v : 0;
}

double TVUVuInformacao::AsFloat() const
{
    bool ok = false;
    const double v = AsString.trimmed().toDouble(&ok);
    return ok ? v / std::pow(10.0, Decimais) : 0;
}

void TVUVuInformacao::SetAsFloat(double Valor)
{
    AsString = QString::number(qint64(std::llround(Valor * std::pow(10.0, Decimais))));
}

int TVUVuInformacoes::AchaIndice(const QString& Nome) const
{
    for (int i = 0; i < Count(); ++i)
        if ((*this)[i]->Nome.compare(Nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TVUVuInformacao& TVUVuInformacoes::Campo(const QString& Nome) const
{
    const int i = AchaIndice(Nome);
    if (i < 0)
        throw EVUVuECFErro(QStringLiteral("Campo \"%1\" não encontrado.").arg(Nome));
    return *(*this)[i];
}

TVUVuInformacao& TVUVuInformacoes::Definir(const QString& Nome)
{
    const int i = AchaIndice(Nome);
    if (i >= 0)
        return *(*this)[i];
    auto* novo = Add(new TVUVuInformacao);
    novo->Nome = Nome;
    return *novo;
}

} // namespace tavoren
