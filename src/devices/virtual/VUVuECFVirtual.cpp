// The virtual fiscal printer's component, its driver's memory, state machine and state file, its tables and the
// answers of its getters. The fiscal operations are in VUVuECFVirtualOperacoes.cpp, the coupon in
// VUVuECFVirtualCupom.cpp.

#include "VUVuECFVirtual.h"

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuUtil.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/PastaPrograma.h"
#include "platform/FileUtil.h"
#include "platform/IniFile.h"
#include "platform/VUVuException.h"

#include <QFile>

#include <cmath>

namespace tavoren {

namespace {

const QString kVariaveis = QStringLiteral("Variaveis");
const QString kFim = QStringLiteral("*FIM*");
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

QString chave(int i) { return QString::number(i).rightJustified(2, u'0'); }
QString seis(int v) { return QString::number(v).rightJustified(6, u'0'); }
QString tres(int v) { return QString::number(v).rightJustified(3, u'0'); }
double dinheiro(double v) { return ArredondarValor(v, 2); }

QStringList linhas(const QString& texto)
{
    QStringList l = texto.split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// The values of "Variaveis" with the memory's values as defaults: a missing key, or a number written otherwise than
// this program writes numbers, keeps the value.
class TLeitorVariaveis {
public:
    explicit TLeitorVariaveis(const IniFile& ini) : m_ini(ini) {}
    void Ler(const char* k, int& v) const
    {
        bool ok = false;
        const int n = valor(k).toInt(&ok);
        if (ok)
            v = n;
    }
    void Ler(const char* k, double& v) const
    {
        double n = 0;
        if (TryStrToFloat(valor(k), n))
            v = n;
    }
    void Ler(const char* k, bool& v) const { v = m_ini.readBool(kVariaveis, QLatin1String(k), v); }
    void Ler(const char* k, QString& v) const { v = m_ini.readString(kVariaveis, QLatin1String(k), v); }
    void Ler(const char* k, QDateTime& v) const
    {
        const QDate d = QDate::fromString(valor(k), kFormatoData);
        if (d.isValid())
            v = QDateTime(d, QTime(0, 0));
    }

private:
    QString valor(const char* k) const { return m_ini.readString(kVariaveis, QLatin1String(k)).trimmed(); }
    const IniFile& m_ini;
};

// A table section's entries, "00", "01" ..., up to the first missing key.
template <class Lista, class Entrada>
void lerTabela(const IniFile& ini, const QString& secao, Lista& lista)
{
    for (int i = 0;; ++i) {
        const QString v = ini.readString(secao, chave(i), kFim);
        if (v == kFim)
            break;
        auto e = std::make_unique<Entrada>();
        e->SetAsString(v);
        lista.Add(e.release());
    }
}

template <class Lista>
void gravarTabela(IniFile& ini, const QString& secao, const Lista* lista)
{
    if (!lista)
        return;
    for (int i = 0; i < lista->Count(); ++i)
        ini.writeString(secao, chave(i), (*lista)[i]->AsString());
}

} // namespace

// ---- the component ---------------------------------------------------------------------------------------------

TVUVuECFVirtual::TVUVuECFVirtual(QObject* parent) : QObject(parent)
{
    Iniciar();
}

TVUVuECFVirtual::~TVUVuECFVirtual()
{
    // A component driving this printer is deactivated and left with no model first.
    if (m_ecf)
        m_ecf->EsquecerECFVirtual();
    m_ecf = nullptr;
    m_driver.reset();
}

void TVUVuECFVirtual::Iniciar()
{
    m_driver = CriarECFVirtualClass();
}

std::unique_ptr<TVUVuECFVirtualClass> TVUVuECFVirtual::CriarECFVirtualClass()
{
    return std::make_unique<TVUVuECFVirtualClass>(this);
}

void TVUVuECFVirtual::SetECF(QObject* Valor)
{
    if (Valor == m_ecf)
        return;
    auto* novo = qobject_cast<TVUVuECF*>(Valor);
    if (Valor && !novo)
        throw EVUVuException(QStringLiteral("VUVuVirtual.ECF deve ser do tipo TVUVuECF"));
    TVUVuECF* anterior = m_ecf;
    m_ecf = nullptr;
    if (anterior && anterior->ECFVirtual() == this) {
        try {
            anterior->SetECFVirtual(nullptr);
        } catch (...) {
            m_ecf = anterior;
            throw;
        }
    }
    m_driver->AtribuiDispositivo(nullptr);
    m_ecf = novo;
    if (!novo)
        return;
    try {
        if (novo->ECFVirtual() != this)
            novo->SetECFVirtual(this);
    } catch (...) {
        m_ecf = nullptr;
        throw;
    }
    m_driver->AtribuiDispositivo(&novo->Device());
}

void TVUVuECFVirtual::EsquecerECF()
{
    m_ecf = nullptr;
    m_driver->AtribuiDispositivo(nullptr);
}

// ---- the driver: construction and memory -----------------------------------------------------------------------

TVUVuECFVirtualClass::TVUVuECFVirtualClass(TVUVuECFVirtual* Owner)
    : TVUVuECFClass(TSemComponente{}), m_virtual(Owner), m_cupom(this)
{
    ModeloStr = QStringLiteral("ECFVirtual");
    NumMaxLinhasRodape = 0;
    ArredondaItemMFD = true;
    IdentificaConsumidorRodape = true;
    IniciaVariaveis();
}

TVUVuECFVirtualClass::~TVUVuECFVirtualClass() = default;

TVUVuECF* TVUVuECFVirtualClass::Componente() const
{
    return m_virtual ? m_virtual->ECF() : nullptr;
}

void TVUVuECFVirtualClass::IniciaVariaveis()
{
    NomeArqINI.clear();
    NumSerie.clear();
    PAF.clear();
    Operador.clear();
    NumECF = 1;
    IE = QStringLiteral("012.345.678.90");
    CNPJ = QStringLiteral("01.234.567/0001-22");
    IM = QStringLiteral("1234-0");
    ModeloStr = QStringLiteral("ECFVirtual");
    HorarioVerao = false;
    DiaMovimento = AgoraDispositivo();
    NumCRO = 1;
    ReducoesZ = LeiturasX = COOInicial = COOFinal = NumCupom = NumGNF = NumGRG = NumCDC = NumCER = NumCCF = 0;
    GrandeTotal = VendaBruta = 0;
    CuponsCancelados = CNFCancelados = CuponsCanceladosEmAberto = 0;
    CuponsCanceladosTotal = CuponsCanceladosTotalISSQN = CNFCanceladosTotal = 0;
    CuponsCanceladosEmAbertoTotal = CuponsCanceladosEmAbertoTotalISSQN = 0;
    LimpaCupom();
}

double TVUVuECFVirtualClass::ArredondaValor(double Valor) const
{
    if (!ArredondaItemMFD)
        return TruncaCasas(Valor, 2);
    // ABNT NBR 5891 on the absolute value: the third and fourth decimals decide; exactly 50 rounds up on an odd
    // second decimal, and on an even one only when something beyond the fourth decimal is left.
    const double absoluto = std::fabs(Valor);
    const double decimosMilesimos = std::trunc(ArredondarValor(absoluto * 10000, 9));
    const double centavos = std::trunc(decimosMilesimos / 100);
    const int decide = int(decimosMilesimos - centavos * 100);
    const double alem = ArredondarValor(absoluto - decimosMilesimos / 10000, 9);
    const bool sobe = decide > 50 || (decide == 50 && (std::fmod(centavos, 2) != 0 || alem > 0.00001));
    const double r = (centavos + (sobe ? 1 : 0)) / 100;
    return Valor < 0 ? -r : r;
}

void TVUVuECFVirtualClass::Protegido(const std::function<void()>& Passo)
{
    try {
        Passo();
    } catch (...) {
        // Memory goes back to the state file last written; the error goes on as it was.
        try {
            LeArqINI();
        } catch (...) {
        }
        throw;
    }
}

void TVUVuECFVirtualClass::Log(const QString& Nome, const QString& Valor)
{
    GravaLog(Nome + QStringLiteral(": ") + Valor);
}

void TVUVuECFVirtualClass::SetEstadoECFVirtual(TVUVuECFEstado Novo)
{
    GravaLog(QStringLiteral("SetEstadoECFVirtual: ") + NomeEstado(Novo));
    TVUVuECFEstado estado = Novo;
    if (QuandoMudarEstado) {
        QuandoMudarEstado(Estado, estado);
        if (estado != Novo)
            GravaLog(QStringLiteral("         Modificado: ") + NomeEstado(estado));
    }
    Estado = estado;
}

void TVUVuECFVirtualClass::VerificaNumItem(int NumItem)
{
    if (m_cupom.Itens().Count() == 0)
        throw EVUVuECFErro(QStringLiteral("Nenhum Item foi vendido ainda"));
    if (NumItem < 1 || NumItem > m_cupom.Itens().Count())
        throw EVUVuECFErro(QStringLiteral("Item (") + NumeroItemCupom(NumItem) + QStringLiteral(") fora da Faixa."));
}

void TVUVuECFVirtualClass::MarcaConsumidorEnviado()
{
    Consumidor().SetEnviado(true);
}

TVUVuECFAliquota* TVUVuECFVirtualClass::AliquotaNaPosicao(int Posicao)
{
    TVUVuECFAliquotas* l = Aliquotas();
    return l && Posicao >= 0 && Posicao < l->Count() ? (*l)[Posicao] : nullptr;
}

TVUVuECFFormaPagamento* TVUVuECFVirtualClass::FormaNaPosicao(int Posicao)
{
    TVUVuECFFormasPagamento* l = FormasPagamento();
    return l && Posicao >= 0 && Posicao < l->Count() ? (*l)[Posicao] : nullptr;
}

TVUVuECFComprovanteNaoFiscal* TVUVuECFVirtualClass::CNFNaPosicao(int Posicao)
{
    TVUVuECFComprovantesNaoFiscais* l = ComprovantesNaoFiscais();
    return l && Posicao >= 0 && Posicao < l->Count() ? (*l)[Posicao] : nullptr;
}

// ---- activation and the state file -----------------------------------------------------------------------------

void TVUVuECFVirtualClass::Ativar()
{
    GravaLog(QStringLiteral("\r\n") + QString(80, u'-') + QStringLiteral("\r\nATIVAR - ")
             + AgoraDispositivo().toString(QStringLiteral("dd/MM/yy hh:mm:ss:zzz")) + QStringLiteral(" - Modelo: ")
             + ModeloStr + QStringLiteral("\r\n") + QString(80, u'-') + QStringLiteral("\r\n"));
    MarcarAtivo(true);
    try {
        // Held while active: a second program on the same file would number the same documents.
        if (NomeArqINI.isEmpty())
            NomeArqINI = CalculaNomeArqINI();
        m_arquivo.SetCaminho(NomeArqINI);
        m_arquivo.Travar(ModeloStr);
        LeArqINI();
        ConfereMemoria();
    } catch (...) {
        Desativar();
        throw;
    }
}

void TVUVuECFVirtualClass::Desativar()
{
    m_arquivo.Liberar();
    TVUVuECFClass::Desativar();
}

void TVUVuECFVirtualClass::ConfereMemoria()
{
    MFD = true;
    TVUVuECFAliquotas* a = ListaAliquotas().get();
    const auto indice = [a](int i) { return (*a)[i]->Indice.toUpper(); };
    if (!a || a->Count() < 6 || indice(3) != QLatin1String("FS1") || indice(4) != QLatin1String("IS1")
        || indice(5) != QLatin1String("NS1"))
        AjustaAliquotas();
    TVUVuECFFormasPagamento* f = ListaFormasPagamento().get();
    if (!f || f->Count() < 2 || (*f)[0]->Indice != QLatin1String("00"))
        AjustaFormasPagamento();
}

void TVUVuECFVirtualClass::CriaAliquotasPadrao()
{
    auto& lista = ListaAliquotas();
    lista = std::make_unique<TVUVuECFAliquotas>();
    for (const char* i : {"F1", "I1", "N1", "FS1", "IS1", "NS1"}) {
        auto* a = new TVUVuECFAliquota;
        a->Indice = QLatin1String(i);
        a->SetTipo(QByteArray(i).contains('S') ? u'S' : u'T');
        lista->Add(a);
    }
}

void TVUVuECFVirtualClass::CriaFormasPagamentoPadrao()
{
    auto& lista = ListaFormasPagamento();
    lista = std::make_unique<TVUVuECFFormasPagamento>();
    for (const auto& [indice, descricao] : {std::pair{"00", "TROCO"}, std::pair{"01", "DINHEIRO"}}) {
        auto* f = new TVUVuECFFormaPagamento;
        f->Indice = QLatin1String(indice);
        f->Descricao = QLatin1String(descricao);
        f->PermiteVinculado = false;
        lista->Add(f);
    }
}

void TVUVuECFVirtualClass::AjustaAliquotas()
{
    std::unique_ptr<TVUVuECFAliquotas> copia = std::move(ListaAliquotas());
    CriaAliquotasPadrao();
    TVUVuECFAliquotas& nova = *ListaAliquotas();
    if (copia) {
        for (int i = 0; i < std::min(copia->Count(), 3); ++i)
            nova[i]->Total = (*copia)[i]->Total;
        for (int i = 3; i < copia->Count(); ++i) {
            auto* a = new TVUVuECFAliquota;
            a->Assign(*(*copia)[i]);
            a->Indice = chave(nova.Count() + 1);
            nova.Add(a);
        }
    }
    GravaArqINI();
}

void TVUVuECFVirtualClass::AjustaFormasPagamento()
{
    std::unique_ptr<TVUVuECFFormasPagamento> copia = std::move(ListaFormasPagamento());
    CriaFormasPagamentoPadrao();
    TVUVuECFFormasPagamento& nova = *ListaFormasPagamento();
    if (copia && copia->Count() > 0) {
        nova[1]->Total = (*copia)[0]->Total;
        for (int i = 1; i < copia->Count(); ++i) {
            auto* f = new TVUVuECFFormaPagamento;
            f->Assign(*(*copia)[i]);
            nova.Add(f);
        }
    }
    GravaArqINI();
}

QString TVUVuECFVirtualClass::CalculaNomeArqINI()
{
    return ArquivoPastaDados(QStringLiteral("vuvuecf") + GetNumECF() + QStringLiteral(".ini"));
}

void TVUVuECFVirtualClass::LeArqINI()
{
    GravaLog(QStringLiteral("LeArqINI"));
    if (NomeArqINI.isEmpty())
        NomeArqINI = CalculaNomeArqINI();
    QStringList conteudo;
    bool tratado = false;
    if (QuandoLerArqINI)
        QuandoLerArqINI(conteudo, tratado);
    if (!tratado)
        CarregaArquivoINI(conteudo);
    INItoClass(conteudo);
}

void TVUVuECFVirtualClass::GravaArqINI()
{
    GravaLog(QStringLiteral("GravaArqINI"));
    if (NomeArqINI.isEmpty())
        NomeArqINI = CalculaNomeArqINI();
    QStringList conteudo;
    ClasstoINI(conteudo);
    bool tratado = false;
    if (QuandoGravarArqINI)
        QuandoGravarArqINI(conteudo, tratado);
    if (!tratado)
        SalvaArquivoINI(conteudo);
}

void TVUVuECFVirtualClass::CarregaArquivoINI(QStringList& ConteudoINI)
{
    if (!QFile::exists(NomeArqINI))
        CriarMemoriaInicial();
    const IniFile ini(NomeArqINI);
    if (!ini.readError().isEmpty())
        throw EVUVuECFErro(QStringLiteral("Erro ao ler ") + NomeArqINI + QStringLiteral(": ") + ini.readError());
    // The emulated printer keeps "VUVuECF001.INI" in the same folder: on a folder blind to case it is this very file,
    // and converting it to this printer's tables would overwrite that printer's memory.
    if (ini.sectionExists(QStringLiteral("Impressora")) && ini.sectionExists(QStringLiteral("Cabecalho_Item")))
        throw EVUVuECFErro(QStringLiteral("O arquivo %1 é o arquivo de estado da impressora emulada (NaoFiscal), não "
                                          "o da impressora virtual; mova-o ou apague-o.")
                               .arg(NomeArqINI));
    ConteudoINI = linhas(ini.text());
}

void TVUVuECFVirtualClass::SalvaArquivoINI(const QStringList& ConteudoINI)
{
    // Replaced whole: the new text goes to a temporary file renamed over the old one, so a failure half-way
    // leaves the day's memory as it was last written.
    QString texto;
    for (const QString& l : ConteudoINI)
        texto += l + QStringLiteral("\r\n");
    m_arquivo.SetCaminho(NomeArqINI);
    m_arquivo.AntesDeSubstituir = [this](const QString& temporario) { AntesDeSubstituirArquivoINI(temporario); };
    m_arquivo.Gravar(texto);
}

void TVUVuECFVirtualClass::CriarMemoriaInicial()
{
    GravaLog(QStringLiteral("CriarMemoriaInicial"));
    if (NumSerie.isEmpty())
        NumSerie = QStringLiteral("VUVU01NF") + AgoraDispositivo().toString(QStringLiteral("ddMMyyhhmmss"))
                   + QLatin1Char(' ');
    CriaAliquotasPadrao();
    CriaFormasPagamentoPadrao();
    ListaRelatoriosGerenciais() = std::make_unique<TVUVuECFRelatoriosGerenciais>();
    ListaComprovantesNaoFiscais() = std::make_unique<TVUVuECFComprovantesNaoFiscais>();
    for (const auto& [indice, descricao] : {std::pair{"01", "SANGRIA"}, std::pair{"02", "SUPRIMENTO"}}) {
        auto* c = new TVUVuECFComprovanteNaoFiscal;
        c->Indice = QLatin1String(indice);
        c->Descricao = QLatin1String(descricao);
        ListaComprovantesNaoFiscais()->Add(c);
    }
    auto* r = new TVUVuECFRelatorioGerencial;
    r->Indice = QStringLiteral("01");
    r->Descricao = QStringLiteral("DIVERSOS");
    ListaRelatoriosGerenciais()->Add(r);
    GravaArqINI();
}

void TVUVuECFVirtualClass::INItoClass(const QStringList& ConteudoINI)
{
    GravaLog(QStringLiteral("INItoClass"));
    const IniFile ini = IniFile::fromText(ConteudoINI.join(QStringLiteral("\r\n")));
    const TLeitorVariaveis v(ini);
    int estado = int(Estado);
    v.Ler("Estado", estado);
    if (estado >= int(estNaoInicializada) && estado <= int(estNaoFiscal))
        Estado = TVUVuECFEstado(estado);
    v.Ler("NumCupom", NumCupom);
    v.Ler("NumGNF", NumGNF);
    v.Ler("NumGRG", NumGRG);
    v.Ler("NumCDC", NumCDC);
    v.Ler("NumCER", NumCER);
    v.Ler("GrandeTotal", GrandeTotal);
    v.Ler("VendaBruta", VendaBruta);
    v.Ler("NumCCF", NumCCF);
    v.Ler("DiaMovimento", DiaMovimento);
    v.Ler("HorarioVerao", HorarioVerao);
    v.Ler("ReducoesZ", ReducoesZ);
    v.Ler("LeiturasX", LeiturasX);
    v.Ler("COOInicial", COOInicial);
    v.Ler("COOFinal", COOFinal);
    v.Ler("CuponsCancelados", CuponsCancelados);
    v.Ler("CuponsCanceladosTotal", CuponsCanceladosTotal);
    v.Ler("CuponsCanceladosTotalISSQN", CuponsCanceladosTotalISSQN);
    v.Ler("CNFCancelados", CNFCancelados);
    v.Ler("CNFCanceladosTotal", CNFCanceladosTotal);
    v.Ler("CuponsCanceladosEmAberto", CuponsCanceladosEmAberto);
    v.Ler("CuponsCanceladosEmAbertoTotal", CuponsCanceladosEmAbertoTotal);
    v.Ler("CuponsCanceladosEmAbertoTotalISSQN", CuponsCanceladosEmAbertoTotalISSQN);
    v.Ler("TotalDescontos", TotalDescontos);
    v.Ler("TotalAcrescimos", TotalAcrescimos);
    v.Ler("TotalDescontosISSQN", TotalDescontosISSQN);
    v.Ler("TotalAcrescimosISSQN", TotalAcrescimosISSQN);
    v.Ler("Operador", Operador);
    v.Ler("PAF", PAF);

    // The four tables start empty through the base's loaders and take their sections' entries.
    TVUVuECFClass::CarregaAliquotas();
    lerTabela<TVUVuECFAliquotas, TVUVuECFAliquota>(ini, QStringLiteral("Aliquotas"), *ListaAliquotas());
    TVUVuECFClass::CarregaFormasPagamento();
    lerTabela<TVUVuECFFormasPagamento, TVUVuECFFormaPagamento>(ini, QStringLiteral("Formas_Pagamento"),
                                                                *ListaFormasPagamento());
    TVUVuECFClass::CarregaRelatoriosGerenciais();
    lerTabela<TVUVuECFRelatoriosGerenciais, TVUVuECFRelatorioGerencial>(ini, QStringLiteral("Relatorios_Gerenciais"),
                                                                        *ListaRelatoriosGerenciais());
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    lerTabela<TVUVuECFComprovantesNaoFiscais, TVUVuECFComprovanteNaoFiscal>(
        ini, QStringLiteral("Comprovantes_nao_Fiscais"), *ListaComprovantesNaoFiscais());
    m_cupom.LerINI(ini);
}

void TVUVuECFVirtualClass::ClasstoINI(QStringList& ConteudoINI)
{
    GravaLog(QStringLiteral("ClasstoINI"));
    IniFile ini = IniFile::fromText(ConteudoINI.join(QStringLiteral("\r\n")));
    auto escrever = [&ini](const char* k, const QString& v) { ini.writeString(kVariaveis, QLatin1String(k), v); };
    auto inteiro = [&](const char* k, int v) { escrever(k, QString::number(v)); };
    auto numero = [&](const char* k, double v) { escrever(k, FloatToStr(v)); };
    inteiro("Estado", int(Estado));
    inteiro("NumCupom", NumCupom);
    inteiro("NumGNF", NumGNF);
    inteiro("NumGRG", NumGRG);
    inteiro("NumCDC", NumCDC);
    inteiro("NumCER", NumCER);
    numero("GrandeTotal", GrandeTotal);
    numero("VendaBruta", VendaBruta);
    inteiro("NumCCF", NumCCF);
    escrever("DiaMovimento", DiaMovimento.date().toString(kFormatoData));
    escrever("HorarioVerao", HorarioVerao ? QStringLiteral("1") : QStringLiteral("0"));
    inteiro("ReducoesZ", ReducoesZ);
    inteiro("LeiturasX", LeiturasX);
    inteiro("COOInicial", COOInicial);
    inteiro("COOFinal", COOFinal);
    inteiro("CuponsCancelados", CuponsCancelados);
    numero("CuponsCanceladosTotal", CuponsCanceladosTotal);
    numero("CuponsCanceladosTotalISSQN", CuponsCanceladosTotalISSQN);
    inteiro("CNFCancelados", CNFCancelados);
    numero("CNFCanceladosTotal", CNFCanceladosTotal);
    inteiro("CuponsCanceladosEmAberto", CuponsCanceladosEmAberto);
    numero("CuponsCanceladosEmAbertoTotal", CuponsCanceladosEmAbertoTotal);
    numero("CuponsCanceladosEmAbertoTotalISSQN", CuponsCanceladosEmAbertoTotalISSQN);
    numero("TotalDescontos", TotalDescontos);
    numero("TotalAcrescimos", TotalAcrescimos);
    numero("TotalDescontosISSQN", TotalDescontosISSQN);
    numero("TotalAcrescimosISSQN", TotalAcrescimosISSQN);
    escrever("Operador", Operador);
    escrever("PAF", PAF);
    m_cupom.GravarINI(ini);
    gravarTabela(ini, QStringLiteral("Formas_Pagamento"), ListaFormasPagamento().get());
    gravarTabela(ini, QStringLiteral("Relatorios_Gerenciais"), ListaRelatoriosGerenciais().get());
    gravarTabela(ini, QStringLiteral("Comprovantes_nao_Fiscais"), ListaComprovantesNaoFiscais().get());
    gravarTabela(ini, QStringLiteral("Aliquotas"), ListaAliquotas().get());
    ConteudoINI = linhas(ini.text());
}

// ---- state -----------------------------------------------------------------------------------------------------

TVUVuECFEstado TVUVuECFVirtualClass::GetEstado()
{
    if (!Ativo())
        return estNaoInicializada;
    const TVUVuECFEstado anotado = Estado;
    if (int(Estado) >= int(estLivre) && AgoraDispositivo().date() > DiaMovimento.date()) {
        if (Estado == estLivre)
            SetEstadoECFVirtual(estRequerZ);
        else if (Estado == estBloqueada)
            SetEstadoECFVirtual(estRequerX);
    }
    if (Estado == estNaoInicializada || Estado == estDesconhecido)
        Estado = estLivre;
    AoObterEstado();
    if (Estado != anotado)
        GravaArqINI();
    GravaLog(QStringLiteral("GetEstado ") + NomeEstado(Estado));
    return Estado;
}

// ---- tables ----------------------------------------------------------------------------------------------------

void TVUVuECFVirtualClass::CarregaAliquotas()
{
    GravaLog(QStringLiteral("CarregaAliquotas"));
    LeArqINI();
}

void TVUVuECFVirtualClass::LerTotaisAliquota()
{
    GravaLog(QStringLiteral("LerTotaisAliquota"));
    CarregaAliquotas();
}

TVUVuECFAliquota* TVUVuECFVirtualClass::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    LogComando();
    return TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
}

void TVUVuECFVirtualClass::ProgramaAliquota(double Aliquota, QChar Tipo, const QString&)
{
    LogComando();
    const QChar tipo = Tipo.toUpper();
    if (!ListaAliquotas())
        CarregaAliquotas();
    for (TVUVuECFAliquota* a : *ListaAliquotas())
        if (a->Aliquota == Aliquota && a->Tipo() == (tipo == u' ' ? QChar(u'T') : tipo))
            return;
    auto nova = std::make_unique<TVUVuECFAliquota>();
    nova->Indice = chave(ListaAliquotas()->Count() + 1);
    nova->Aliquota = Aliquota;
    nova->SetTipo(tipo);
    Protegido([&] {
        ListaAliquotas()->Add(nova.release());
        GravaArqINI();
    });
}

void TVUVuECFVirtualClass::CarregaFormasPagamento()
{
    GravaLog(QStringLiteral("CarregaFormasPagamento"));
    LeArqINI();
}

void TVUVuECFVirtualClass::LerTotaisFormaPagamento()
{
    GravaLog(QStringLiteral("LerTotaisFormaPagamento"));
    CarregaFormasPagamento();
}

void TVUVuECFVirtualClass::ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString&)
{
    if (!ListaFormasPagamento())
        CarregaFormasPagamento();
    // The forms are numbered by their position: the first programmed after "00" and "01" is "02".
    ProgramarEntrada(*ListaFormasPagamento(), Descricao, 0, [&](TVUVuECFFormaPagamento& f) {
        f.PermiteVinculado = PermiteVinculado;
    });
}

void TVUVuECFVirtualClass::CarregaRelatoriosGerenciais()
{
    GravaLog(QStringLiteral("CarregaRelatoriosGerenciais"));
    LeArqINI();
}

void TVUVuECFVirtualClass::LerTotaisRelatoriosGerenciais()
{
    GravaLog(QStringLiteral("LerTotaisRelatoriosGerenciais"));
    CarregaRelatoriosGerenciais();
}

void TVUVuECFVirtualClass::ProgramaRelatorioGerencial(QString& Descricao, const QString&)
{
    if (!ListaRelatoriosGerenciais())
        CarregaRelatoriosGerenciais();
    ProgramarEntrada(*ListaRelatoriosGerenciais(), Descricao, 1, [](TVUVuECFRelatorioGerencial&) {});
}

void TVUVuECFVirtualClass::CarregaComprovantesNaoFiscais()
{
    GravaLog(QStringLiteral("CarregaComprovantesNaoFiscais"));
    LeArqINI();
}

void TVUVuECFVirtualClass::LerTotaisComprovanteNaoFiscal()
{
    GravaLog(QStringLiteral("LerTotaisComprovanteNaoFiscal"));
    CarregaComprovantesNaoFiscais();
}

void TVUVuECFVirtualClass::ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo, const QString&)
{
    if (!ListaComprovantesNaoFiscais())
        CarregaComprovantesNaoFiscais();
    const QString tipo = Tipo.toUpper();
    ProgramarEntrada(*ListaComprovantesNaoFiscais(), Descricao, 1, [&](TVUVuECFComprovanteNaoFiscal& c) {
        c.PermiteVinculado = tipo.isEmpty() || tipo == QLatin1String("V");
    });
}

template <class Lista, class Completar>
void TVUVuECFVirtualClass::ProgramarEntrada(Lista& Tabela, QString& Descricao, int Deslocamento, Completar&& Completa)
{
    // The description handed back as the table keeps it; one already there is not programmed again.
    Descricao = Descricao.trimmed().left(20);
    for (const auto* e : Tabela)
        if (e->Descricao.trimmed().toUpper() == Descricao.toUpper())
            return;
    auto nova = std::make_unique<std::remove_pointer_t<decltype(Tabela[0])>>();
    nova->Indice = chave(Tabela.Count() + Deslocamento);
    nova->Descricao = Descricao;
    Completa(*nova);
    Protegido([&] {
        Tabela.Add(nova.release());
        GravaArqINI();
    });
}

// ---- getters ---------------------------------------------------------------------------------------------------

template <class T>
T TVUVuECFVirtualClass::LogValor(const char* Nome, T Valor)
{
    if constexpr (std::is_same_v<T, QString>)
        Log(QLatin1String(Nome), Valor);
    else if constexpr (std::is_same_v<T, bool>)
        Log(QLatin1String(Nome), Valor ? QStringLiteral("True") : QStringLiteral("False"));
    else if constexpr (std::is_same_v<T, QDateTime>)
        Log(QLatin1String(Nome), Valor.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    else if constexpr (std::is_same_v<T, int>)
        Log(QLatin1String(Nome), QString::number(Valor));
    else
        Log(QLatin1String(Nome), FloatToStr(Valor));
    return Valor;
}

#define TAVOREN_GET(Tipo, Nome, Expressao) \
    Tipo TVUVuECFVirtualClass::Nome() { return LogValor<Tipo>(#Nome, Expressao); }

TAVOREN_GET(QString, GetModeloStr, ModeloStr)
TAVOREN_GET(QDateTime, GetDataHora, AgoraDispositivo())
TAVOREN_GET(QString, GetNumCupom, seis(NumCupom))
TAVOREN_GET(QString, GetNumECF, tres(NumECF))
TAVOREN_GET(QString, GetNumSerie, NumSerie)
TAVOREN_GET(QString, GetNumVersao, QStringLiteral("0.9.0a"))
TAVOREN_GET(double, GetSubTotal, dinheiro(m_cupom.SubTotalGeral()))
TAVOREN_GET(double, GetTotalPago, dinheiro(m_cupom.TotalPago()))
TAVOREN_GET(QString, GetNumReducoesZRestantes, QStringLiteral("9999"))
TAVOREN_GET(QString, GetCNPJ, CNPJ)
TAVOREN_GET(QString, GetIE, IE)
TAVOREN_GET(QString, GetIM, IM)
TAVOREN_GET(QString, GetUsuarioAtual, QStringLiteral("0001"))
TAVOREN_GET(QDateTime, GetDataHoraSB, QDateTime(QDate(2013, 12, 30), QTime(11, 12)))
TAVOREN_GET(QString, GetSubModeloECF, QStringLiteral("Virtual"))
TAVOREN_GET(QString, GetPAF, PAF)
TAVOREN_GET(QDateTime, GetDataMovimento, DiaMovimento)
TAVOREN_GET(double, GetGrandeTotal, dinheiro(GrandeTotal))
TAVOREN_GET(QString, GetNumCRO, tres(NumCRO))
TAVOREN_GET(QString, GetNumCCF, seis(NumCCF))
TAVOREN_GET(QString, GetNumGNF, seis(NumGNF))
TAVOREN_GET(QString, GetNumGRG, seis(NumGRG))
TAVOREN_GET(QString, GetNumCDC, seis(NumCDC))
TAVOREN_GET(QString, GetNumCFC, seis(CuponsCancelados + CuponsCanceladosEmAberto))
TAVOREN_GET(QString, GetNumGNFC, seis(CNFCancelados))
TAVOREN_GET(QString, GetNumCRZ, seis(ReducoesZ))
TAVOREN_GET(QString, GetNumCOOInicial, seis(COOInicial))
TAVOREN_GET(int, GetNumUltimoItem, m_cupom.Itens().Count())
TAVOREN_GET(double, GetVendaBruta, dinheiro(VendaBruta))
TAVOREN_GET(double, GetTotalAcrescimos, dinheiro(TotalAcrescimos))
TAVOREN_GET(double, GetTotalDescontos, dinheiro(TotalDescontos))
TAVOREN_GET(double, GetTotalAcrescimosISSQN, dinheiro(TotalAcrescimosISSQN))
TAVOREN_GET(double, GetTotalDescontosISSQN, dinheiro(TotalDescontosISSQN))
TAVOREN_GET(double, GetTotalCancelamentos, dinheiro(CuponsCanceladosTotal))
TAVOREN_GET(double, GetTotalCancelamentosISSQN, dinheiro(CuponsCanceladosTotalISSQN))
TAVOREN_GET(double, GetTotalCancelamentosEmAberto, dinheiro(CuponsCanceladosEmAbertoTotal))
TAVOREN_GET(double, GetTotalCancelamentosEmAbertoISSQN, dinheiro(CuponsCanceladosEmAbertoTotalISSQN))
TAVOREN_GET(double, GetTotalCancelamentosOPNF, dinheiro(CNFCanceladosTotal))
TAVOREN_GET(double, GetTotalSubstituicaoTributaria, dinheiro(AliquotaNaPosicao(0) ? AliquotaNaPosicao(0)->Total : 0))
TAVOREN_GET(double, GetTotalIsencao, dinheiro(AliquotaNaPosicao(1) ? AliquotaNaPosicao(1)->Total : 0))
TAVOREN_GET(double, GetTotalNaoTributado, dinheiro(AliquotaNaPosicao(2) ? AliquotaNaPosicao(2)->Total : 0))
TAVOREN_GET(double, GetTotalSubstituicaoTributariaISSQN,
            dinheiro(AliquotaNaPosicao(3) ? AliquotaNaPosicao(3)->Total : 0))
TAVOREN_GET(double, GetTotalIsencaoISSQN, dinheiro(AliquotaNaPosicao(4) ? AliquotaNaPosicao(4)->Total : 0))
TAVOREN_GET(double, GetTotalNaoTributadoISSQN, dinheiro(AliquotaNaPosicao(5) ? AliquotaNaPosicao(5)->Total : 0))
TAVOREN_GET(bool, GetHorarioVerao, HorarioVerao)
TAVOREN_GET(bool, GetArredonda, ArredondaItemMFD)

#undef TAVOREN_GET

TVUVuDevice* TVUVuECFVirtualClass::ObterDispositivo()
{
    return Device();
}

int TVUVuECFVirtualClass::ObterColunas()
{
    return Colunas;
}

} // namespace tavoren
