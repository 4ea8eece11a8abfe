/*
 * Resolves a screen key and carries out what it stands for. AbrirMenuForm tries tables built from
 * the include file, the catalogue and the program lists, then the additional maps, and lastly a
 * query for a user report. Menu items and reports run through functions installed from outside
 * with DefinirExecutorItemMenu and DefinirAberturaRelatorioUsuario, which keeps this code
 * independent of the menu bar and the report library. Sibling programs are started by
 * ExecutarAplicativoExterno with the connection data of ObterDadosConexao and the session's
 * company and user. The lookup maps are function statics, filled on first use and kept for the
 * run.
 */
#include "UnDespacho.h"

#include "CatalogoTelas.h"
#include "UnTelas.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/AvisosSaida.h"
#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/Sessao.h"
#include "platform/IniFile.h"
#include "platform/OdbcIni.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>

#include <stdexcept>

namespace tavoren {

namespace {

// How an entry of the main list is carried out. It decides what alvo holds in TEntrada and which
// branch of AbrirMenuForm takes the entry, so a new kind needs both.
enum class TTipoEntrada {
    ItemMenu,          // a handler of the menu bar
    Tela,              // a screen class through the opener
    Programa,          // a sibling program started every time
    ProgramaUnico,     // a sibling program started only when not running
};

// One entry of the main list. For a program, alvo need not equal the key: formservidorsefaz has
// the alvo formrobonfe.
struct TEntrada {
    TTipoEntrada tipo;
    QString alvo; // the menu item, the screen class or the program's key
};

// Main list: menu handlers (key, item).
const char* const kItensMenu[][2] = {
#include "DespachoItensMenu.inc"
};

// Main list: sibling programs.
const char* const kProgramas[] = {"formsped", "formrobonfe", "formservidorsefaz", "formspedpiscofins",
                                  "formdoce", "formcomodequip", "formcomodcontrato"};
const char* const kProgramasUnicos[] = {"formpro", "nfe40", "mdfe", "lancvale", "quelbo", "nfse40",
                                        "nfsex", "nfce40", "sicredi", "sicoob"};
// The bank and tool list, each started only when not running.
const char* const kProgramasBancos[] = {"banrisul", "bradesco", "brasil", "itau", "safra", "caixa", "santander",
                                        "brb", "exportarpdv", "conciliacaobancaria", "mapacegoconsolidado", "cte",
                                        "fluxocaixa", "atualizatavoren", "negociacaodoc", "exportardexion",
                                        "contpag", "contrec", "reguacob", "posicaoestoque", "fatagrupado",
                                        "proenderecamento"};

// The robot keys name one program.
QString ProgramaDaChave(const QString& chave)
{
    return chave == QLatin1String("formservidorsefaz") ? QStringLiteral("formrobonfe") : chave;
}

// Builds the main list once, in the order handlers, screens, programs. QHash::insert replaces an
// existing key, so when a key is in more than one source the later source wins: a catalogue screen
// takes the key over from a menu handler, and a program would take it over from both.
const QHash<QString, TEntrada>& ListaPrincipal()
{
    static const QHash<QString, TEntrada> lista = [] {
        QHash<QString, TEntrada> h;
        for (const auto& par : kItensMenu)
            h.insert(QString::fromLatin1(par[0]), {TTipoEntrada::ItemMenu, QString::fromLatin1(par[1])});
        // Only rows marked Principal go in; the additional lists are searched later through
        // TelasDaLista, and key-less rows would otherwise all land on the key "".
        for (std::size_t i = 0; i < kQuantidadeCatalogoTelas; ++i)
            if (kCatalogoTelas[i].lista == TListaChave::Principal)
                h.insert(QString::fromUtf8(kCatalogoTelas[i].chave),
                         {TTipoEntrada::Tela, QString::fromUtf8(kCatalogoTelas[i].classe)});
        for (const char* p : kProgramas)
            h.insert(QString::fromLatin1(p), {TTipoEntrada::Programa, ProgramaDaChave(QString::fromLatin1(p))});
        for (const char* p : kProgramasUnicos)
            h.insert(QString::fromLatin1(p), {TTipoEntrada::ProgramaUnico, QString::fromLatin1(p)});
        return h;
    }();
    return lista;
}

// The key of a menu item or screen class, for the rights of what the menu bar opens.
QString ChaveDoAlvo(const QString& alvo)
{
    for (auto it = ListaPrincipal().cbegin(); it != ListaPrincipal().cend(); ++it)
        if (it->alvo == alvo)
            return it.key();
    // Screens of the additional maps are not in the main list, so the catalogue itself is asked; a
    // key-less row gives '' here.
    for (std::size_t i = 0; i < kQuantidadeCatalogoTelas; ++i)
        if (alvo == QLatin1String(kCatalogoTelas[i].classe))
            return QString::fromUtf8(kCatalogoTelas[i].chave);
    return QString();
}

// Maps key to class for one list. mapas has one slot for each value of TListaChave, indexed by the
// enumerator's number, so a fifth value needs a bigger array.
const QHash<QString, QString>& TelasDaLista(TListaChave lista)
{
    static QHash<QString, QString> mapas[4];
    QHash<QString, QString>& m = mapas[int(lista)];
    if (m.isEmpty())
        for (std::size_t i = 0; i < kQuantidadeCatalogoTelas; ++i)
            if (kCatalogoTelas[i].lista == lista)
                m.insert(QString::fromUtf8(kCatalogoTelas[i].chave), QString::fromUtf8(kCatalogoTelas[i].classe));
    return m;
}

// Holds the runner in a function static, returned by reference so that one function can install it
// and another call it; it is empty until DefinirExecutorItemMenu runs.
std::function<bool(const QString&)>& ExecutorItemMenu()
{
    static std::function<bool(const QString&)> executor;
    return executor;
}

// The sibling programs as the clerk knows them, by their keys.
const char* const kNomesProgramas[][2] = {
    {"formsped", "o gerador do SPED Fiscal"},
    {"formrobonfe", "o robô de serviços da SEFAZ"},
    {"formspedpiscofins", "o gerador do SPED Contribuições (PIS/COFINS)"},
    {"formdoce", "o programa de documentos eletrônicos"},
    {"formcomodequip", "o programa de equipamentos em comodato"},
    {"formcomodcontrato", "o programa de contratos de comodato"},
    {"formpro", "o cadastro de produtos"},
    {"nfe40", "o emissor de NF-e (Nota Fiscal Eletrônica)"},
    {"mdfe", "o emissor de MDF-e (Manifesto Eletrônico de Documentos Fiscais)"},
    {"lancvale", "o lançamento de vales"},
    {"quelbo", "o programa de pagamentos"},
    {"nfse40", "o emissor de NFS-e (Nota Fiscal de Serviço Eletrônica)"},
    {"nfsex", "o segundo emissor de NFS-e (Nota Fiscal de Serviço Eletrônica)"},
    {"nfce40", "o emissor de NFC-e (Nota Fiscal de Consumidor Eletrônica)"},
    {"sicredi", "o programa do banco Sicredi"},
    {"sicoob", "o programa do banco Sicoob"},
    {"banrisul", "o programa do banco Banrisul"},
    {"bradesco", "o programa do banco Bradesco"},
    {"brasil", "o programa do Banco do Brasil"},
    {"itau", "o programa do banco Itaú"},
    {"safra", "o programa do banco Safra"},
    {"caixa", "o programa da Caixa Econômica Federal"},
    {"santander", "o programa do banco Santander"},
    {"brb", "o programa do banco BRB"},
    {"exportarpdv", "a exportação para o PDV"},
    {"conciliacaobancaria", "a conciliação bancária"},
    {"mapacegoconsolidado", "o mapa cego consolidado"},
    {"cte", "o emissor de CT-e (Conhecimento de Transporte Eletrônico)"},
    {"fluxocaixa", "o fluxo de caixa"},
    {"atualizatavoren", "o atualizador do Tavoren"},
    {"negociacaodoc", "a negociação de títulos"},
    {"exportardexion", "a exportação contábil Dexion"},
    {"contpag", "o programa de contas a pagar"},
    {"contrec", "o programa de contas a receber"},
    {"reguacob", "a régua de cobrança"},
    {"posicaoestoque", "a posição de estoque"},
    {"fatagrupado", "o faturamento agrupado"},
    {"proenderecamento", "o endereçamento de estoque"},
};

// A sibling program that does not start: the clerk is told which, by the name he knows it by, and where it was
// looked for.
void IniciarPrograma(const QString& chave, const QString& exe)
{
    // A process id means the program started and there is nothing to tell. Missing connection data
    // does not lead to the message below, because ObterDadosConexao throws out of here first.
    if (ExecutarAplicativoExterno(exe, QString()) != 0)
        return;
    QString nome;
    for (const auto& [c, n] : kNomesProgramas)
        if (chave == QLatin1String(c))
            nome = QString::fromUtf8(n);
    const QString pasta = QDir::toNativeSeparators(PastaPrograma());
    AvisarSaida(nome.isEmpty()
                    ? QStringLiteral("Nada foi aberto: o programa \"%1\" não foi encontrado ou não pôde ser iniciado "
                                     "na pasta %2.")
                          .arg(exe, pasta)
                    : QStringLiteral("Nada foi aberto: %1, o programa \"%2\", não foi encontrado ou não pôde ser "
                                     "iniciado na pasta %3.")
                          .arg(nome, exe, pasta));
}

void IniciarProgramaUnico(const QString& chave)
{
    // The running check uses the file name from programas.ini, not the key, because that is the
    // name the program is started under.
    const QString exe = ArquivoAplicativo(chave);
    if (!VerificarProcessoExecucao(exe))
        IniciarPrograma(chave, exe);
}

} // namespace

QString ChaveItemMenu(const QString& item, const QString& classe)
{
    const QString chave = ChaveDoAlvo(item);
    return chave.isEmpty() && !classe.isEmpty() ? ChaveDoAlvo(classe) : chave;
}

void DefinirExecutorItemMenu(std::function<bool(const QString&)> executor)
{
    ExecutorItemMenu() = std::move(executor);
}

// Reads kItensMenu directly, so it also lists a key that a screen or program has taken over in
// ListaPrincipal.
QHash<QString, QString> ChavesItensMenu()
{
    QHash<QString, QString> chaves;
    for (const auto& par : kItensMenu)
        chaves.insert(QString::fromLatin1(par[0]), QString::fromLatin1(par[1]));
    return chaves;
}

bool ExecutarItemMenu(const QString& item)
{
    // Running an item before the menu bar's owner has installed the runner is a programming error,
    // hence an exception rather than a false that would read as an unknown item.
    if (!ExecutorItemMenu())
        throw std::logic_error("Menu principal não instalado.");
    return ExecutorItemMenu()(item);
}

// The lambda keeps its own QString, so the caller's pointer need not outlive this call. Whether
// the key was handled is not passed on.
std::function<void()> AcaoAbrirMenuForm(const char* chave)
{
    return [chave = QString::fromLatin1(chave)] { AbrirMenuForm(chave); };
}

bool AbrirMenuForm(const QString& chaveInformada)
{
    const QString chave = chaveInformada.toLower();
    // The screen opened reads its rights for this key.
    DefinirMenuAtual(chave);
    // A key found here counts as handled, whatever the runner or the program start reports, so the
    // later lists are not tried.
    const auto it = ListaPrincipal().constFind(chave);
    if (it != ListaPrincipal().cend()) {
        switch (it->tipo) {
        case TTipoEntrada::ItemMenu:
            ExecutarItemMenu(it->alvo);
            break;
        case TTipoEntrada::Tela:
            AbrirTela(it->alvo);
            break;
        case TTipoEntrada::Programa:
            IniciarPrograma(it->alvo, ArquivoAplicativo(it->alvo));
            break;
        case TTipoEntrada::ProgramaUnico:
            IniciarProgramaUnico(it->alvo);
            break;
        }
        return true;
    }
    for (const char* p : kProgramasBancos)
        if (chave == QLatin1String(p)) {
            IniciarProgramaUnico(chave);
            return true;
        }
    if (AbrirMenuFormComplementar(chave) || AbrirMenuFormComplementar2(chave))
        return true;
    return AbrirRelatorioPersonalizado(chave);
}

bool AbrirMenuFormComplementar(const QString& chave)
{
    // Folded again because callers can reach this function without going through AbrirMenuForm; an
    // unknown key gives an empty class.
    const QString classe = TelasDaLista(TListaChave::Complementar).value(chave.toLower());
    if (classe.isEmpty())
        return false;
    AbrirTela(classe);
    return true;
}

bool AbrirMenuFormComplementar2(const QString& chaveInformada)
{
    const QString chave = chaveInformada.toLower();
    if (chave == QLatin1String("formtransestoque"))
        return ExecutarItemMenu(QStringLiteral("transfernciaentreFiliais1")), true;
    // The goals keys come before the catalogue because they open one class in different modes; a
    // catalogue row names only a class and could not carry these arguments.
    if (chave == QLatin1String("formmetarcadistri")) {
        AbrirAdministracaoMetas(1, 11, true, QString());
        return true;
    }
    if (chave == QLatin1String("formmetaemprca")) {
        // The text starts with " and" because it can only continue an existing condition; company
        // 3 gives " and empparcod  = 3".
        AbrirAdministracaoMetas(3, 1, false, QStringLiteral(" and empparcod  = ") + QString::number(Sessao().Empresa));
        return true;
    }
    if (chave == QLatin1String("formmetarcacat")) {
        AbrirAdministracaoMetas(1, 6, true, QString());
        return true;
    }
    const QString classe = TelasDaLista(TListaChave::Complementar2).value(chave);
    if (classe.isEmpty())
        return false;
    AbrirTela(classe);
    return true;
}

void AbrirAdministracaoMetas(int tipoGrupo, int tipoItem, bool mostrarGrupo, const QString& filtro)
{
    // The property names are plain text that must match those of TFormMeta, as nothing checks them
    // at compile time.
    AbrirTelaModo(QStringLiteral("TFormMeta"), {{QStringLiteral("TipoGrupo"), tipoGrupo},
                                                {QStringLiteral("TipoItem"), tipoItem},
                                                {QStringLiteral("MostrarGrupo"), mostrarGrupo},
                                                {QStringLiteral("Filtro"), filtro}});
}

namespace {
TAberturaRelatorioUsuario& AberturaRelatorioUsuario()
{
    static TAberturaRelatorioUsuario abertura;
    return abertura;
}
} // namespace

void DefinirAberturaRelatorioUsuario(TAberturaRelatorioUsuario Abertura)
{
    AberturaRelatorioUsuario() = std::move(Abertura);
}

bool AbrirRelatorioPersonalizado(const QString& chave)
{
    TQuery q(QStringLiteral("select relatoriocod,relatoriodes from relatorio join menurel on "
                            "menurelatoriocod = relatoriocod and menuform = :0"));
    q.Open(chave);
    // The first row decides. Without a positive code or an installed opener the key is reported as
    // unknown, not as an error.
    const int codigo = q.FieldByName(QStringLiteral("relatoriocod")).AsInteger();
    if (codigo <= 0 || !AberturaRelatorioUsuario())
        return false;
    // The screen reads the report's definition from its row into memory: no working file that another screen or
    // workstation could be writing at the same time.
    QWidget* tela = AberturaRelatorioUsuario()(codigo, q.FieldByName(QStringLiteral("relatoriodes")).AsString());
    if (!tela)
        return false;
    tela->show();
    RegistrarTelaAberta(ListaTelasAbertas(), tela);
    return true;
}

// ---- sibling programs ----------------------------------------------------------------------------------------------

TDadosConexao ObterDadosConexao()
{
    // With no data source and no open connection, d keeps its blank fields and the first check
    // below throws.
    const std::optional<DataSource> fonte = findDataSource(dbkuo().AliasName);
    TDadosConexao d;
    if (!fonte && dbkuo().Connected()) {
        // The workstation's embedded database has no data source: the sibling programs reach it as the program does,
        // through its socket folder, with the role's password when it has one (local connections need none).
        const pg::ConnectionParams& p = dbkuo().Params();
        d.banco = p.database;
        d.servidor = p.host.isEmpty() ? QStringLiteral("localhost") : p.host;
        d.usuario = p.user;
        d.senha = p.password;
        d.porta = p.port > 0 ? p.port : 5432;
        return d;
    }
    if (fonte) {
        d.banco = fonte->database;
        d.servidor = fonte->servername;
        d.usuario = fonte->username;
        d.senha = fonte->password;
        bool ok = false;
        // toInt leaves ok false for an empty or non-numeric port, so "" gives 5432 while "5433"
        // gives 5433.
        const int porta = fonte->port.toInt(&ok);
        d.porta = ok ? porta : 5432;
    }
    // The embedded database has already returned above, where a blank password is allowed. From
    // here on each of the four texts is required, and the first one missing is reported.
    if (d.banco.isEmpty())
        throw std::runtime_error("Não foi encontrado informações da Base de Dados no ODBC.");
    if (d.servidor.isEmpty())
        throw std::runtime_error("Não foi encontrado informações do IP do Banco de dados no ODBC.");
    if (d.usuario.isEmpty())
        throw std::runtime_error("Não foi encontrado informações do Usuário do Banco de Dados no ODBC.");
    if (d.senha.isEmpty())
        throw std::runtime_error("Não foi encontrado informações da Senha do Banco de Dados no ODBC.");
    return d;
}

QString ArquivoAplicativo(const QString& chave)
{
    const QString ini = ArquivoPastaPrograma(QStringLiteral("programas.ini"));
    // The file is optional, and so is each entry: a blank one, even of spaces, counts as absent
    // and the key serves as the file name.
    if (QFile::exists(ini)) {
        const QString nome = IniFile(ini).readString(QStringLiteral("Programas"), chave, QString()).trimmed();
        if (!nome.isEmpty())
            return nome;
    }
    return chave;
}

QStringList ParametrosAplicativoExterno(const TDadosConexao& d, const QString& extra)
{
    // The values are passed by position: eight fixed ones, then extra as the ninth. Inserting one
    // in the middle shifts the rest for the programs that read them.
    QStringList p{d.servidor, QString::number(d.porta), d.usuario, d.senha, d.banco,
                  QString::number(Sessao().Empresa), QString::number(Sessao().Usuario), Sessao().Login};
    if (!extra.isEmpty())
        p << extra;
    return p;
}

qint64 ExecutarAplicativoExterno(const QString& executavel, const QString& extra)
{
    // ObterDadosConexao may throw, so an incomplete data source ends the call before a process is
    // started.
    const QStringList parametros = ParametrosAplicativoExterno(ObterDadosConexao(), extra);
    qint64 pid = 0;
    // The program's folder is both where the file is looked for and the working folder of the new
    // process.
    if (!QProcess::startDetached(QDir(PastaPrograma()).filePath(executavel), parametros, PastaPrograma(), &pid))
        return 0;
    return pid;
}

} // namespace tavoren
