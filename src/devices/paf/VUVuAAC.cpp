#include "VUVuAAC.h"

#include "ChavesPAF.h"
#include "devices/devicelayer/VUVuUtil.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/PastaPrograma.h"
#include "platform/FileUtil.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <unistd.h>

namespace tavoren {
namespace {

QString digitos14(const QString& v)
{
    QString d;
    for (const QChar c : v)
        if (c.isDigit())
            d += c;
    return d.left(14).trimmed();
}

double dois(double v) { return std::round(v * 100) / 100; }
bool mesmoValor(double a, double b) { return std::llround(a * 100) == std::llround(b * 100); }

const std::array<const char*, 31> kFlags = {
    "RealizaPreVenda", "RealizaDAVECF", "RealizaDAVNaoFiscal", "RealizaDAVOS", "DAVConfAnexoII",
    "RealizaLancamentoMesa", "IndiceTecnicoProd", "BarSimilarECFRestaurante", "BarSimilarECFComum",
    "BarSimilarBalanca", "UsaImpressoraNaoFiscal", "DAVDiscrFormula", "ImpedeVendaVlrZero", "AcumulaVolumeDiario",
    "ArmazenaEncerranteIniFinal", "EmiteContrEncerrAposREDZLEIX", "IntegradoComBombas", "CriaAbastDivergEncerrante",
    "CadastroPlacaBomba", "TransportePassageiro", "TotalizaValoresLista", "TransfPreVenda", "TransfDAV",
    "RecompoeGT", "RecompoeNumSerie", "EmitePED", "CupomMania", "MinasLegal", "NotaLegalDF", "ParaibaLegal",
    "TrocoEmCartao"};

int indiceFlag(const char* nome)
{
    for (size_t i = 0; i < kFlags.size(); ++i)
        if (qstrcmp(kFlags[i], nome) == 0)
            return int(i);
    return -1;
}

QString caminhoBak(const QString& arquivo)
{
    const QFileInfo fi(arquivo);
    const QString sufixo = fi.suffix();
    return sufixo.isEmpty() ? arquivo + QStringLiteral(".bak")
                            : arquivo.left(arquivo.size() - sufixo.size()) + QStringLiteral("bak");
}

} // namespace

void TVUVuECFEmpresa::SetCNPJ(const QString& v) { CNPJ = digitos14(v); }
void TVUVuECFEmpresa::SetIE(const QString& v) { IE = v == QLatin1String("ISENTO") ? v : digitos14(v); }
void TVUVuECFEmpresa::SetIM(const QString& v) { IM = digitos14(v); }

const std::array<const char*, 31>& TVUVuECFInfoPaf::NomesFlags() { return kFlags; }
bool& TVUVuECFInfoPaf::Flag(const char* Nome) { return Flags[size_t(indiceFlag(Nome))]; }
bool TVUVuECFInfoPaf::RecompoeGT() const { return Flags[size_t(indiceFlag("RecompoeGT"))]; }
bool TVUVuECFInfoPaf::RecompoeNumSerie() const { return Flags[size_t(indiceFlag("RecompoeNumSerie"))]; }

void TVUVuAACECF::SetValorGT(double v) { ValorGT = dois(v); }

QString TVUVuAACECF::AsString() const
{
    return NumSerie + u'|' + QString::number(CRO) + u'|' + FloatToStr(ValorGT) + u'|'
           + (DataAtualizacao.isValid() ? DataAtualizacao.toString(QStringLiteral("yyyyMMddhhmmss")) : QString())
           + u'|' + QString::number(CNI);
}

void TVUVuAACECF::SetAsString(const QString& Texto)
{
    const QStringList p = Texto.split(u'|');
    if (p.size() < 4)
        return;
    NumSerie = p[0];
    bool ok = false;
    CRO = p[1].trimmed().toInt(&ok);
    if (!ok)
        CRO = 0;
    QString gt = p[2].trimmed();
    gt.replace(u'.', u',');
    SetValorGT(StrToFloatDef(gt, 0));
    DataAtualizacao = QDateTime::fromString(p[3].trimmed(), QStringLiteral("yyyyMMddhhmmss"));
    CNI = p.size() > 4 ? p[4].trimmed().toInt(&ok) : 0;
    if (!ok)
        CNI = 0;
}

// ---- the file ----------------------------------------------------------------------------------------------------

QString TVUVuAAC::NomeCompletoArquivo() const
{
    if (NomeArquivoAux.contains(u'/') || NomeArquivoAux.contains(u'\\'))
        return NomeArquivoAux;
    return ArquivoPastaPrograma(NomeArquivoAux);
}

void TVUVuAAC::GravarLog(const QString& Texto) const
{
    if (ArqLOG.isEmpty())
        return;
    const QString linha = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM hh:mm:ss:zzz")) + QStringLiteral(" - ")
                          + Texto + QStringLiteral("\r\n");
    appendOwnerOnly(ArqLOG, linha.toUtf8());
}

QByteArray TVUVuAAC::Cifrar(const QByteArray& Texto, const QByteArray& Chave)
{
    QByteArray r = Texto;
    if (Chave.isEmpty())
        return r;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const char k = Chave[i % Chave.size()];
        if (r[i] != k)
            r[i] = char(r[i] ^ k);
    }
    return r;
}

QByteArray TVUVuAAC::chave() const
{
    QString k;
    if (OnGetChave)
        OnGetChave(k);
    if (k.isEmpty())
        k = ChaveAACConfigurada();
    if (k.isEmpty())
        throw EVUVuAAC_SemChave(QStringLiteral("Chave não informada ou Evento VUVuAAC.OnGetChave não programado"));
    return k.toLatin1();
}

QByteArray TVUVuAAC::cifrar(const QString& Texto) const
{
    if (OnCrypt) {
        QString r;
        OnCrypt(Texto, r);
        if (r.isEmpty())
            throw EVUVuAAC_SemResposta(QStringLiteral("Evento VUVuACC.OnCrypt não informou a resposta"));
        return r.toLatin1();
    }
    return Cifrar(Texto.toLatin1(), chave());
}

QString TVUVuAAC::decifrar(const QByteArray& Dados) const
{
    if (OnDeCrypt) {
        QString r;
        OnDeCrypt(QString::fromLatin1(Dados), r);
        if (r.isEmpty())
            throw EVUVuAAC_SemResposta(QStringLiteral("Evento VUVuACC.OnDeCrypt não informou a resposta"));
        return r;
    }
    return QString::fromLatin1(Cifrar(Dados, chave()));
}

bool TVUVuAAC::Iniciar(const QString& Operacao, const TVUVuAACAntesArquivo& Antes) const
{
    GravarLog(Operacao);
    bool continua = true;
    if (Antes)
        Antes(continua);
    if (!continua) {
        GravarLog(Operacao + QStringLiteral(" abortado"));
        return false;
    }
    if (NomeArquivoAux.isEmpty())
        throw EVUVuAAC_SemNomeArquivo(QStringLiteral("Nome do Arquivo não Informado em: VUVuAAC.NomeArquivoAux"));
    return true;
}

void TVUVuAAC::AbrirArquivo()
{
    if (!Iniciar(QStringLiteral("AbrirArquivo"), OnAntesAbrirArquivo))
        return;
    const QString nome = NomeCompletoArquivo();
    QFile f(nome);
    if (!f.exists())
        throw EVUVuAAC_ArqNaoEncontrado(QStringLiteral("Arquivo Auxiliar Criptografado\r\n\"") + NomeArquivoAux
                                        + QStringLiteral("\"\r\nnão encontrado"));
    m_dtHrArquivo = QFileInfo(nome).lastModified();
    if (!f.open(QIODevice::ReadOnly)) {
        m_dtHrArquivo = {};
        throw EVUVuAAC_ArquivoInvalido(QStringLiteral("Arquivo: ") + NomeArquivoAux + QStringLiteral(" inválido"));
    }
    QString texto;
    try {
        texto = decifrar(f.readAll()).trimmed();
    } catch (...) {
        m_dtHrArquivo = {};
        throw;
    }
    bool valido = true;
    const qsizetype posCRC = texto.lastIndexOf(QLatin1String("CRC:"));
    if (posCRC >= 0) {
        bool ok = false;
        qint64 numero = texto.mid(posCRC + 4, 20).trimmed().toLongLong(&ok);
        if (!ok)
            numero = -999;
        if (quint16(numero & 0xFFFF) != CRC16ARC(texto.left(posCRC).toLatin1()) || numero < 0)
            valido = false;
    }
    const IniFile ini = IniFile::fromText(texto);
    auto ler = [&ini](const char* secao, const char* chave) {
        return ini.readString(QLatin1String(secao), QLatin1String(chave));
    };
    TVUVuECFIdentificacaoPAF& id = IdentPAF;
    if (valido && GravarDadosSH) {
        if (!ini.sectionExists(QStringLiteral("SH"))) {
            valido = false;
        } else {
            TVUVuECFEmpresa& e = id.Empresa;
            e.Cep = ler("SH", "Cep");
            e.Cidade = ler("SH", "Cidade");
            e.SetCNPJ(ler("SH", "CNPJ"));
            e.Contato = ler("SH", "Contato");
            e.Email = ler("SH", "Email");
            e.Endereco = ler("SH", "Endereco");
            e.SetIE(ler("SH", "IE"));
            e.SetIM(ler("SH", "IM"));
            e.RazaoSocial = ler("SH", "Nome");
            e.Telefone = ler("SH", "Telefone");
            e.Uf = ler("SH", "Uf");
        }
    }
    TVUVuECFInfoPaf& p = id.Paf;
    if (valido && GravarDadosPAF) {
        if (!ini.sectionExists(QStringLiteral("PAF"))) {
            valido = false;
        } else {
            id.NumeroLaudo = ler("PAF", "NumeroLaudo");
            id.DataLaudo = QDate::fromString(ler("PAF", "EmissaoLaudo"), QStringLiteral("dd/MM/yyyy"));
            id.NumeroCredencimento = ler("PAF", "NumeroCredencimento");
            id.VersaoER = ler("PAF", "VersaoER");
            p.Nome = ler("PAF", "Nome");
            p.SetVersao(ler("PAF", "Versao"));
            p.Linguagem = ler("PAF", "Linguagem");
            p.BancoDados = ler("PAF", "BancoDados");
            p.SistemaOperacional = ler("PAF", "SistemaOperacional");
            p.PrincipalExe.SetNome(ler("PAF", "NomeExe"));
            p.PrincipalExe.SetMD5(ler("PAF", "MD5Exe"));
            p.TipoFuncionamento = TVUVuPAFTipoFuncionamento(std::clamp(
                ini.readInteger(QStringLiteral("PAF"), QStringLiteral("TipoFuncionamento")), 0, int(tpfParametrizavel)));
            p.TipoDesenvolvimento = TVUVuPAFTipoDesenvolvimento(std::clamp(
                ini.readInteger(QStringLiteral("PAF"), QStringLiteral("TipoDesenvolvimento")), 0,
                int(tpdExclusivoTerceirizado)));
            p.IntegracaoPAFECF = TVUVuPAFTipoIntegracao(std::clamp(
                ini.readInteger(QStringLiteral("PAF"), QStringLiteral("IntegracaoPAFECF")), 0, int(tpiNaoIntegra)));
            p.PerfilRequisitos = ler("PAF", "PerfilRequisitos");
            p.UFContribuinte = ler("PAF", "UFContribuinte");
        }
    }
    if (valido && GravarConfigApp) {
        if (!ini.sectionExists(QStringLiteral("PAF"))) {
            valido = false;
        } else {
            for (size_t i = 0; i < kFlags.size(); ++i)
                p.Flags[i] = ini.readInteger(QStringLiteral("PAF"), QLatin1String(kFlags[i])) == 1;
        }
    }
    if (!valido) {
        m_dtHrArquivo = {};
        throw EVUVuAAC_ArquivoInvalido(QStringLiteral("Arquivo: ") + NomeArquivoAux + QStringLiteral(" inválido"));
    }
    id.ArquivoAutenticado.SetMD5(ler("PAF", "MD5"));
    // The numbered keys of a section up to the first missing one.
    auto lista = [&ini](const QString& secao, const QString& prefixo) {
        QStringList valores;
        for (int i = 0;; ++i) {
            const QString v = ini.readString(secao, prefixo + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')),
                                             QStringLiteral("*FIM*"));
            if (v == QLatin1String("*FIM*"))
                return valores;
            valores << v;
        }
    };
    id.ECFs.clear();
    for (const QString& v : lista(QStringLiteral("ECFs"), QStringLiteral("ECF_")))
        id.NovoECF().SetAsString(v);
    Params = lista(QStringLiteral("Params"), QStringLiteral("L_"));
    if (OnDepoisAbrirArquivo)
        OnDepoisAbrirArquivo(this);
}

QString TVUVuAAC::MontarTexto() const
{
    QString t;
    auto secao = [&t](const char* s) { t += u'[' + QLatin1String(s) + QStringLiteral("]\r\n"); };
    auto chave = [&t](const QString& k, const QString& v) { t += k + u'=' + v + QStringLiteral("\r\n"); };
    const TVUVuECFIdentificacaoPAF& id = IdentPAF;
    const TVUVuECFEmpresa& e = id.Empresa;
    const TVUVuECFInfoPaf& p = id.Paf;
    if (GravarDadosSH) {
        secao("SH");
        chave(QStringLiteral("CNPJ"), e.CNPJ);
        chave(QStringLiteral("Nome"), e.RazaoSocial);
        chave(QStringLiteral("Cep"), e.Cep);
        chave(QStringLiteral("Cidade"), e.Cidade);
        chave(QStringLiteral("Contato"), e.Contato);
        chave(QStringLiteral("Email"), e.Email);
        chave(QStringLiteral("Endereco"), e.Endereco);
        chave(QStringLiteral("IE"), e.IE);
        chave(QStringLiteral("IM"), e.IM);
        chave(QStringLiteral("Telefone"), e.Telefone);
        chave(QStringLiteral("Uf"), e.Uf);
    }
    secao("PAF");
    if (GravarDadosPAF) {
        chave(QStringLiteral("Nome"), p.Nome);
        chave(QStringLiteral("Versao"), p.Versao);
        chave(QStringLiteral("Linguagem"), p.Linguagem);
        chave(QStringLiteral("BancoDados"), p.BancoDados);
        chave(QStringLiteral("SistemaOperacional"), p.SistemaOperacional);
        chave(QStringLiteral("NumeroLaudo"), id.NumeroLaudo);
        chave(QStringLiteral("EmissaoLaudo"), id.DataLaudo.toString(QStringLiteral("dd/MM/yyyy")));
        chave(QStringLiteral("NumeroCredencimento"), id.NumeroCredencimento);
        chave(QStringLiteral("VersaoER"), id.VersaoER);
        chave(QStringLiteral("NomeExe"), p.PrincipalExe.Nome);
        chave(QStringLiteral("MD5Exe"), p.PrincipalExe.MD5);
        chave(QStringLiteral("TipoFuncionamento"), QString::number(int(p.TipoFuncionamento)));
        chave(QStringLiteral("TipoDesenvolvimento"), QString::number(int(p.TipoDesenvolvimento)));
        chave(QStringLiteral("IntegracaoPAFECF"), QString::number(int(p.IntegracaoPAFECF)));
        chave(QStringLiteral("PerfilRequisitos"), p.PerfilRequisitos);
        chave(QStringLiteral("UFContribuinte"), p.UFContribuinte);
    }
    if (GravarConfigApp)
        for (size_t i = 0; i < kFlags.size(); ++i)
            chave(QLatin1String(kFlags[i]), p.Flags[i] ? QStringLiteral("1") : QStringLiteral("0"));
    chave(QStringLiteral("MD5"), id.ArquivoAutenticado.MD5);
    secao("ECFs");
    for (size_t i = 0; i < id.ECFs.size(); ++i)
        chave(QStringLiteral("ECF_%1").arg(int(i), 4, 10, QLatin1Char('0')), id.ECFs[i].AsString());
    secao("Params");
    for (int i = 0; i < Params.size(); ++i)
        chave(QStringLiteral("L_%1").arg(i, 4, 10, QLatin1Char('0')), Params[i]);
    if (GravarDadosSH && GravarDadosPAF) {
        secao("CHK");
        chave(QStringLiteral("CRC16"),
              QString::number(CRC16ARC((e.RazaoSocial + e.CNPJ + e.IE + e.IM + p.Nome + p.Versao + p.PrincipalExe.MD5)
                                           .toLatin1())));
    }
    return t + QStringLiteral("CRC:") + QString::number(CRC16ARC(t.toLatin1())) + QStringLiteral("\r\n");
}

void TVUVuAAC::GravarArqRegistro()
{
    if (!Iniciar(QStringLiteral("GravarArqRegistro"), OnAntesGravarArquivo))
        return;
    if (GravarDadosSH && (IdentPAF.Empresa.RazaoSocial.isEmpty() || IdentPAF.Empresa.CNPJ.isEmpty()))
        throw EVUVuAAC_ArquivoInvalido(QStringLiteral("SH_RazaoSocial e/ou SH_CNPJ não informados"));
    if (GravarDadosPAF && (IdentPAF.Paf.Nome.isEmpty() || IdentPAF.Paf.Versao.isEmpty()))
        throw EVUVuAAC_ArquivoInvalido(QStringLiteral("PAF_Nome e/ou PAF_Versao não informados"));
    const QByteArray dados = cifrar(MontarTexto());
    const QString nome = NomeCompletoArquivo();
    QString erro;
    // The new file replaces the old one whole; the old one is kept as ".bak" just before.
    const bool gravou = writeFileAtomically(nome, dados, false, &erro, [&](const QString& temporario) {
        if (EfetuarFlush) {
            QFile t(temporario);
            if (!t.open(QIODevice::ReadOnly) || ::fsync(t.handle()) != 0)
                throw EVUVuAAC(QStringLiteral("Erro ao gravar o arquivo: ") + nome);
        }
        if (CriarBAK && QFile::exists(nome)) {
            const QString bak = caminhoBak(nome);
            QFile::remove(bak);
            if (!QFile::copy(nome, bak))
                throw EVUVuAAC(QStringLiteral("Erro ao criar o arquivo: ") + bak);
        }
    });
    if (!gravou)
        throw EVUVuAAC(QStringLiteral("Erro ao gravar o arquivo: ") + nome + QStringLiteral(" - ") + erro);
    m_dtHrArquivo = QFileInfo(nome).lastModified();
    if (OnDepoisGravarArquivo)
        OnDepoisGravarArquivo(this);
}

void TVUVuAAC::VerificarReCarregarArquivo()
{
    const QFileInfo fi(NomeCompletoArquivo());
    if (ArquivoInvalido() || !fi.exists() || fi.lastModified() != m_dtHrArquivo)
        AbrirArquivo();
}

TVUVuAACECF* TVUVuAAC::AchaECF(const QString& NumSerie)
{
    VerificarReCarregarArquivo();
    GravarLog(QStringLiteral("AchaECF( ") + NumSerie + QStringLiteral(" )"));
    const QString procurado = NumSerie.trimmed();
    for (auto& e : IdentPAF.ECFs)
        if (e.NumSerie.trimmed() == procurado) {
            GravarLog(QStringLiteral("  Ok"));
            return &e;
        }
    GravarLog(QStringLiteral("  Falha"));
    return nullptr;
}

int TVUVuAAC::AchaIndiceECF(const QString& NumSerie)
{
    VerificarReCarregarArquivo();
    for (size_t i = 0; i < IdentPAF.ECFs.size(); ++i)
        if (IdentPAF.ECFs[i].NumSerie == NumSerie)
            return int(i);
    return -1;
}

int TVUVuAAC::VerificarGTECF(const QString& NumSerie, double& ValorGT)
{
    GravarLog(QStringLiteral("VerificarGTECF( ") + NumSerie + QStringLiteral(", ") + FloatToStr(ValorGT) + QStringLiteral(" )"));
    TVUVuAACECF* ecf = AchaECF(NumSerie);
    if (ecf) {
        if (mesmoValor(dois(ValorGT), ecf->ValorGT))
            return 0;
        ValorGT = ecf->ValorGT;
        int resultado = -2;
        if (IdentPAF.Paf.RecompoeGT() && VerificarRecomporValorGT) {
            GravarLog(QStringLiteral("  OnVerificarRecomporValorGT"));
            double novo = ecf->ValorGT;
            VerificarRecomporValorGT(NumSerie, novo);
            if (!mesmoValor(dois(novo), ecf->ValorGT)) {
                GravarLog(QStringLiteral("    Recompondo"));
                AtualizarGTECF(NumSerie, novo);
                resultado = 0;
            }
        }
        return resultado;
    }
    int resultado = -1;
    if (IdentPAF.Paf.RecompoeNumSerie() && VerificarRecomporNumSerie) {
        GravarLog(QStringLiteral("  OnVerificarRecomporNumSerie"));
        int cro = 0, cni = 0;
        VerificarRecomporNumSerie(NumSerie, ValorGT, cro, cni);
        if (cro > 0) {
            GravarLog(QStringLiteral("    Recompondo"));
            TVUVuAACECF& novo = IdentPAF.NovoECF();
            novo.NumSerie = NumSerie;
            novo.CRO = cro;
            novo.CNI = cni;
            novo.SetValorGT(ValorGT);
            novo.DataAtualizacao = QDateTime::currentDateTime();
            GravarArqRegistro();
            resultado = 0;
        }
    }
    return resultado;
}

void TVUVuAAC::AtualizarGTECF(const QString& NumSerie, double ValorGT)
{
    TVUVuAACECF* ecf = AchaECF(NumSerie);
    if (!ecf) {
        GravarLog(QStringLiteral("AtualizarGTECF - NumSerie: ") + NumSerie + QStringLiteral(" - nao encontrado"));
        throw EVUVuAAC_NumSerieNaoEncontrado(QStringLiteral("Erro ao atualivar Valor do G.T.\r\n ECF: ") + NumSerie
                                             + QStringLiteral(" não encontrado"));
    }
    if (mesmoValor(dois(ValorGT), ecf->ValorGT))
        return;
    GravarLog(QStringLiteral("AtualizarGTECF - NumSerie: ") + NumSerie + QStringLiteral(" - De:")
              + FormatFloat(QStringLiteral("###,###,##0.00"), ecf->ValorGT) + QStringLiteral(" Para:")
              + FormatFloat(QStringLiteral("###,###,##0.00"), ValorGT));
    ecf->SetValorGT(ValorGT);
    ecf->DataAtualizacao = QDateTime::currentDateTime();
    if (!GravarTodosECFs && IdentPAF.ECFs.size() > 1) {
        const TVUVuAACECF so = *ecf;
        IdentPAF.ECFs = {so};
    }
    GravarArqRegistro();
}

} // namespace tavoren
