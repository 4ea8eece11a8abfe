/*
 * Holds the catalogue of code lookups and the code that turns each definition into SQL. An entry
 * serves two paths from the same FROM and condition: SQLCodigo finds the descriptions of one typed
 * code, and Listagem builds the search list. Marker :0 belongs to the code or the search pattern,
 * and :1 onwards take values passed by the screen, read from a record by ValoresDe or supplied by
 * the entry's own Valores function. Each entry adds itself to a shared registry when built, and
 * Ligar ties one to the boxes and button of a screen.
 */
#include "CatalogoLookups.h"

#include "EventosPesquisa.h"
#include "FormL.h"
#include "UnCriadorLookup.h"
#include "framework/data/CaminhoMenu.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/TextoDocumento.h"
#include "framework/widgets/EventosFormulario.h"

#include <QRegularExpression>

#include <algorithm>

namespace tavoren {

namespace {

// The list lives inside the function so that it exists at the first TLookup built, whatever the
// order in which global objects start. It is also finished before that constructor ends, so it is
// destroyed after the global entries that remove themselves from it.
QList<const TLookup*>& Registro()
{
    static QList<const TLookup*> registro;
    return registro;
}

} // namespace

TLookup::TLookup(TDefinicaoLookup definicao) : m_def(std::move(definicao))
{
    // The address is what is kept, so an entry must stay where it was built for as long as it is
    // registered.
    Registro() << this;
}

TLookup::~TLookup()
{
    Registro().removeOne(this);
}

const QList<const TLookup*>& TLookup::Todos()
{
    return Registro();
}

// For ClienteAtivo this gives a select of the two descriptions from par joined to cli, where
// cliparcod = :0 and (parsit = 'A'). The Listagem columns are not in it, so a typed code doesn't
// bring them. Because the condition is included, a code outside the list's rule is not found
// either.
QString TLookup::SQLCodigo() const
{
    QStringList colunas;
    for (const TColunaBusca& c : m_def.Descricoes)
        colunas << c.Selecao();
    QString sql = QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" from ")
        + QString::fromUtf8(m_def.Origem) + QStringLiteral(" where ") + m_def.Chave.Expressao
        + QStringLiteral(" = :0");
    // The parentheses hold together conditions with an "or" at their top level, such as that of
    // PlanoPagamentoPedido: without them its second half would accept rows whatever the code.
    // Condicao is read through its pointer, so it must not be null.
    if (*m_def.Condicao)
        sql += QStringLiteral(" and (") + QString::fromUtf8(m_def.Condicao) + QLatin1Char(')');
    return sql;
}

// Values from the screen replace the entry's own as a whole; the two lists are not merged. The
// function in Valores runs at each call, so it reads the session as it is then, not as it was when
// the entry was built.
QVariantList TLookup::Valores(const QVariantList& daTela) const
{
    if (!daTela.isEmpty())
        return daTela;
    return m_def.Valores ? m_def.Valores() : QVariantList();
}

// The order in ValoresRegistro is the order of the markers. For CentroCustoSuperior the record's
// cc_id becomes :1 and the level from the entry's function becomes :2. Changing either order
// changes what the condition compares.
QVariantList TLookup::ValoresDe(const TDataSet* registro) const
{
    if (m_def.ValoresRegistro.empty())
        return Valores();
    QVariantList v;
    for (const char* nome : m_def.ValoresRegistro) {
        const TField* f = registro && registro->Active() ? registro->FindField(QString::fromLatin1(nome)) : nullptr;
        // A closed or absent record, an unknown field and a null one all give 0, so the list keeps
        // its length and the later values don't slide to lower markers. Conditions that accept "no
        // client yet" test for that 0.
        v << (f && !f->IsNull() ? f->Value() : QVariant(0));
    }
    // The entry's own values follow the record's.
    if (m_def.Valores)
        v << m_def.Valores();
    return v;
}

// Finds the first field in ValoresRegistro that is null or zero, so that the entry's message can
// be tied to it. A name the record lacks is passed over, and without MensagemSemRegistro nothing
// counts as missing. When CampoSemRegistro is set, a blank in the other fields is accepted.
TField* TLookup::CampoFaltando(const TDataSet* registro) const
{
    if (!m_def.MensagemSemRegistro || !registro || !registro->Active())
        return nullptr;
    for (const char* nome : m_def.ValoresRegistro)
        if (TField* f = registro->FindField(QString::fromLatin1(nome)); f && (f->IsNull() || f->AsLargeInt() == 0)
            && (!m_def.CampoSemRegistro || qstrcmp(nome, m_def.CampoSemRegistro) == 0))
            return f;
    return nullptr;
}

// The column positions are the meaning of Busca: 0 is the key, then come the descriptions from 1,
// then the Listagem columns. In EmbalagemEntradaFornecedor, Busca 2 is therefore the second
// description, the composed product name. Inserting a description shifts these positions, so Busca
// must be checked with it.
TConsultaBusca TLookup::Listagem(const QVariantList& valores) const
{
    QList<TColunaBusca> colunas{m_def.Chave};
    for (const TColunaBusca& c : m_def.Descricoes)
        colunas << c;
    for (const TColunaBusca& c : m_def.Listagem)
        colunas << c;
    TConsultaBusca lista(colunas, QString::fromUtf8(m_def.Origem), QString::fromUtf8(m_def.Condicao),
                         Valores(valores), m_def.Busca);
    if (m_def.Descendente)
        lista.BuscarPor(m_def.Busca, TOrdemBusca::obDescendente);
    // The byte array has to outlive the calls below, because chave points into it.
    const QByteArray cadastro = Cadastro().Chave.toLatin1();
    const char* chave = cadastro.isEmpty() ? nullptr : cadastro.constData();
    // The entry's own message comes first, then its rule, then the plain text of an empty
    // register. An entry with a condition but no Regra would be described as having no records at
    // all.
    if (m_def.MensagemVazia)
        lista.SeVazia(m_def.MensagemVazia());
    else if (m_def.Regra)
        lista.SeVazia(MensagemListaFiltradaVazia(QString::fromUtf8(m_def.Regra), {}, chave));
    else if (chave)
        lista.SeVazia(MensagemCadastroVazio({}, chave));
    return lista;
}

namespace {

// The register of each table a lookup lists, by the table's name: the screen key of the screen that registers its
// rows, or nullptr when none does (reference data the program brings, rows that other routines write, "par" of every
// role).
struct TCadastroTabela {
    const char* Tabela;
    const char* Chave;
};
// A name with nullptr is known to have no screen, while a name that isn't here is simply unknown;
// Cadastro answers the two differently. Names must match the FROM exactly, schema included, as in
// "pdv.pdv".
const TCadastroTabela kCadastrosTabelas[] = {
    {"app", "formapp"}, {"area_venda", "formarea_venda"}, {"ban", "formban"}, {"benef", "formbenef"},
    {"beneficios", "formbenf"}, {"boleto", "frmboleto"}, {"car", "formcar"}, {"carteiras", nullptr},
    {"cat", "formcat"}, {"categoriafrota", "formcategfrota"}, {"cbo", "formcbo"}, {"ccsa", nullptr},
    {"ce", "formce"}, {"centro_custo", "frmcentro_custo"}, {"cest", "formcest"}, {"cesta", "formcesta"},
    {"cfop", "formcfop"}, {"cli", "formcli"}, {"clicart", nullptr}, {"cliend", "formcli"},
    {"cliente_grupo", "formcliente_grupo"}, {"clitc", "formcli"}, {"clp", "formclp"}, {"cnae", nullptr},
    {"combustivel", nullptr}, {"comissaoregiao", "formcomissregiao"}, {"conferente", "formconferente"},
    {"confgetiq", "frmconfgetiq"}, {"cont", nullptr}, {"conta", "formconta"}, {"contabalgerenc", nullptr},
    {"cr", "formcr"}, {"csosn", nullptr}, {"cst", "formcadcst"}, {"cst_ipi", nullptr}, {"cstpiscofins", nullptr},
    {"cx", "formcx"}, {"depe", "formdepe"}, {"depp", "formdepp"}, {"distri", "formdistr"}, {"emp", "formemp"},
    {"est", "formproduto"}, {"fa", "formfa"}, {"fam", "formfam"}, {"forn", "formforn"}, {"fun", "formfun"},
    {"func", "formfunc"}, {"genero", nullptr}, {"grupo_conta", "formgrupo_conta"}, {"gt", "formgt"},
    {"gtentr", "formgtentr"}, {"itemlistaserv", nullptr}, {"lay", nullptr}, {"layetiq", "formlayetiqzebra"},
    {"loc", "formloc"}, {"lote", "formlote"}, {"lp", "formlp"}, {"marcas", "formmarca"}, {"menu", nullptr},
    {"meta", "formmeta"}, {"mot", "formmot"}, {"mun", "formmun"}, {"ncm", "formncm"}, {"nf", nullptr},
    {"op", "formop"}, {"opnf", "formopnf"}, {"pais", "formpais"}, {"par", nullptr}, {"pcred", "formpcred"},
    {"pdv.pdv", nullptr}, {"pitop", nullptr}, {"plpg", "formpp"}, {"portariaocorr", "formportariaocorr"},
    {"pp", nullptr}, {"prac", "formpraca"}, {"pro", "formproduto"}, {"prom", "formprom"},
    {"proserv", "formproserv"}, {"pv", nullptr}, {"ra", "formra"}, {"rca", "formrca"}, {"regtrib", "formregtrib"},
    {"rep", "formrep"}, {"rota", "formrota"}, {"scat", "formscat"}, {"sece", "formsece"}, {"secp", "formsecp"},
    {"seg", nullptr}, {"servicoportaria", "formservicodeportaria"}, {"supervisor", "formsup"}, {"tc", "formtc"},
    {"tcxmv", "formtcxmv"}, {"tdvch", "formtdvch"}, {"tdvnf", "formtdvnf"}, {"tforn", "formtipoforn"},
    {"tipo_servico", "formtiposervico"}, {"tme", "formtmex"}, {"topnf", nullptr}, {"tribmun", nullptr},
    {"tufreg", nullptr}, {"uf", "formuf"}, {"unidade", "formunidade"}, {"usu", "formusu"}, {"uve", "formproduto"},
    {"vei", "formvei"}, {"vw_produto", "formproduto"}, {"zona", "formzona"},
};

// The roles a party is registered in: a "par" joined with one of them lists that role's parties.
const char* const kPapeisParceiro[] = {"cli", "rca", "forn", "fun", "emp", "usu", "prom", "supervisor", "rep", "mot",
                                       "conferente"};

// Compares whole names, case included, and returns nullptr for a table that isn't listed.
const TCadastroTabela* CadastroTabela(QStringView Tabela)
{
    for (const TCadastroTabela& c : kCadastrosTabelas)
        if (Tabela == QLatin1String(c.Tabela))
            return &c;
    return nullptr;
}

} // namespace

// "par join emp on ..." yields par and emp; par belongs to every role, so emp is taken and gives
// "formemp". "par join pv on ..." has no role, stays at par and gives an empty key with true. A
// table missing from kCadastrosTabelas gives a default result instead.
TLookup::TCadastro TLookup::Cadastro() const
{
    // An entry sets Cadastro when its FROM would lead elsewhere or nowhere, for example a lone par
    // whose role is tested inside the condition.
    if (m_def.Cadastro)
        return {QString::fromLatin1(m_def.Cadastro), true};
    // The FROM's first table, or for "par" the first role joined to it.
    static const QRegularExpression tabelas(QStringLiteral("(?:^\\s*|\\bjoin\\s+)([a-z_][a-z_0-9.]*)"));
    const QString origem = QString::fromUtf8(m_def.Origem);
    QStringList nomes;
    for (const QRegularExpressionMatch& m : tabelas.globalMatch(origem))
        nomes << m.captured(1);
    // Happens when the FROM neither starts with a plain name nor joins one.
    if (nomes.isEmpty())
        return {};
    QString tabela = nomes.first();
    if (tabela == u"par")
        for (const QString& n : nomes.mid(1))
            if (std::any_of(std::begin(kPapeisParceiro), std::end(kPapeisParceiro),
                            [&](const char* p) { return n == QLatin1String(p); })) {
                tabela = n;
                break;
            }
    const TCadastroTabela* c = CadastroTabela(tabela);
    if (!c)
        return {};
    return {c->Chave ? QString::fromLatin1(c->Chave) : QString(), true};
}

// With neither a field nor a menu path, the text is "Listagem vazia! Nenhum registro cadastrado
// ainda: cadastre-o antes de escolher." The path is looked up only when a screen key is given.
QString MensagemCadastroVazio(const QString& Campo, const char* Cadastro)
{
    const QString caminho = Cadastro ? CaminhoMenu(QString::fromLatin1(Cadastro)) : QString();
    return (Campo.isEmpty() ? QStringLiteral("Listagem vazia! Nenhum registro cadastrado ainda: ")
                            : QStringLiteral("Listagem vazia! Nenhum registro de \"%1\" cadastrado ainda: ").arg(Campo))
           + (caminho.isEmpty() ? QStringLiteral("cadastre-o antes de escolher.")
                                : QStringLiteral("cadastre-o em %1.").arg(caminho));
}

// The rule goes into the middle of a sentence, so Regra is written in lower case, in the plural
// and without a full stop. "clientes ativos" gives "Esta lista mostra só clientes ativos, e nenhum
// registro cadastrado atende a isso".
QString MensagemListaFiltradaVazia(const QString& Regra, const QString& Campo, const char* Cadastro)
{
    const QString caminho = Cadastro ? CaminhoMenu(QString::fromLatin1(Cadastro)) : QString();
    return (Campo.isEmpty() ? QStringLiteral("Listagem vazia! Esta lista mostra só ")
                            : QStringLiteral("Listagem vazia! A lista de \"%1\" mostra só ").arg(Campo))
           + Regra + QStringLiteral(", e nenhum registro cadastrado atende a isso")
           + (caminho.isEmpty() ? QStringLiteral(".") : QStringLiteral("; o cadastro fica em %1.").arg(caminho));
}

// The code takes position 0 and the values follow, so with code 15 and company 3, :0 is 15 and :1
// is 3. Without values the code is passed alone, as :0 is then the one marker to fill.
QVariant TLookup::Parametros(const QVariant& codigo, const QVariantList& valores) const
{
    const QVariantList v = Valores(valores);
    return v.isEmpty() ? codigo : QVariant(ValoresPorNumeroMarcador(SQLCodigo(), QVariantList{codigo} + v));
}

QStringList TLookup::Descricoes(const QVariant& codigo, const QVariantList& valores) const
{
    const QVariant r = AbrirConsultaValor(SQLCodigo(), Parametros(codigo, valores));
    QStringList textos;
    // The answer may be a list or a single value; a single one is wrapped so that the loop treats
    // both alike.
    const QVariantList linha = r.typeId() == QMetaType::QVariantList ? r.toList() : QVariantList{r};
    // A CNPJ or CPF among them reads as everywhere else (TextoDocumento.h).
    for (size_t i = 0; i < m_def.Descricoes.size(); ++i) {
        // Past the end of the row value() returns an invalid variant, so there is one text per
        // description even when no row was found. Callers can index the result by description.
        const QString texto = ConverterVarianteTexto(linha.value(qsizetype(i)));
        textos << (NomeCampoDocumento(m_def.Descricoes[i].NomeResultado()) ? TextoDocumento(texto) : texto);
    }
    return textos;
}

QString TLookup::Descricao(const QVariant& codigo, const QVariantList& valores) const
{
    // The first description alone; an entry with several puts the main one first for this reason,
    // or the caller must use Descricoes.
    return Descricoes(codigo, valores).value(0);
}

// Uses the same statement as the descriptions, so a code that exists in the table but fails the
// entry's condition counts as not existing.
bool TLookup::Existe(const QVariant& codigo, const QVariantList& valores) const
{
    return ExisteRegistro(SQLCodigo(), Parametros(codigo, valores));
}

// Boxes are paired with Descricoes by position. Fewer boxes than descriptions is accepted here, as
// the loop stops at the shorter of the two.
void TLookup::Ligar(QLineEdit* codigo, const QList<QLineEdit*>& descricoes, QAbstractButton* botao,
                    TDataSource* registro) const
{
    // A description of a CNPJ or CPF reads punctuated whichever way it is filled.
    for (size_t i = 0; i < m_def.Descricoes.size() && i < size_t(descricoes.size()); ++i)
        if (NomeCampoDocumento(m_def.Descricoes[i].NomeResultado()))
            MarcarCaixaDocumento(descricoes[qsizetype(i)]);
    auto* lookup = new TCriadorLookup(codigo, descricoes, botao, *this);
    lookup->Registro = registro;
    // Codes that are text, such as the state in Estado or the unit in Unidade, need the numeric
    // filter off or their letters could not be typed.
    lookup->FiltroNumerico = !m_def.CodigoTexto;
    if (m_def.Destaque.Coluna)
        lookup->DefinirDestaque(QString::fromLatin1(m_def.Destaque.Coluna), QString::fromUtf8(m_def.Destaque.Valor),
                                Qt::red);
}

// Queries once per lookup and code, then answers from m_descricoes, which suits a grid that asks
// for the same code on many rows. An empty result is remembered too, and a description changed
// later reads as first fetched while its entry stays there. The entry's own values are used, as
// none can be passed.
QVariant TDescricoesLembradas::Descricao(const TLookup& lookup, const QVariant& codigo, int coluna)
{
    bool numero = false;
    const qint64 n = codigo.toLongLong(&numero);
    // A number of zero or less means no code and costs no query. Text that isn't a number, such as
    // "SP", goes on to the lookup.
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty() || (numero && n <= 0))
        return QVariant();
    // The address of the entry keeps equal codes of two lookups apart, and the separator keeps the
    // address from running into the code.
    const QString chave = QString::number(quintptr(&lookup)) + QChar(u'\x1f') + codigo.toString();
    auto it = m_descricoes.constFind(chave);
    if (it == m_descricoes.constEnd())
        it = m_descricoes.insert(chave, lookup.Descricoes(codigo));
    return it->value(coluna);
}

// Supplies :1 for entries bound to the company of the session. It is given to the entries as a
// function, so the session is not read while the catalogue is being built.
QVariantList ValoresEmpresa()
{
    return {Sessao().Empresa};
}

QVariantList ValoresNivelCentroCusto()
{
    return {Sessao().Configuracao.NivelMaximoCentroCusto};
}

QVariantList ValoresUsuario()
{
    return {Sessao().Usuario};
}

// Returns 0 for a blank name and also when nothing matches, since an empty answer converts to 0.
// Both sides of the name go through TextoComparavelSQL, so they are compared in the same form. The
// state's letters may be typed in lower case.
int CodigoMunicipioPorNome(const QString& nome, const QString& uf)
{
    if (nome.trimmed().isEmpty())
        return 0;
    // The ordering makes the answer the same each time when two rows match: the lower code comes
    // first.
    return AbrirConsultaValor(QStringLiteral("select muncod from mun where ")
                                  + TextoComparavelSQL(QStringLiteral("mundes")) + QStringLiteral(" = ")
                                  + TextoComparavelSQL(QStringLiteral(":0"))
                                  + QStringLiteral(" and munufsigla = upper(:1) order by muncod"),
                              QVariantList{nome.trimmed(), uf.trimmed()})
        .toInt();
}

// ---- the catalogue ------------------------------------------------------------------------------------------------

namespace Lookups {

// The name is the first description and the state the second, so Descricao answers the name alone,
// and boxes passed to Ligar must come in that order. The name is matched from its start, the state
// anywhere.
const TLookup Municipio({.Origem = "mun", .Chave = "muncod",
                         .Descricoes = {{"mundes", nullptr, bcInicio | bcSemAcento}, {"munufsigla", nullptr, bcQualquerParte, "UF"}}});
// The code is the state's letters, hence CodigoTexto, which makes Ligar turn the numeric filter
// off.
const TLookup Estado({.Origem = "uf", .Chave = "ufsigla", .Descricoes = {{"ufdes", nullptr, bcSemAcento}},
                      .CodigoTexto = true});
// Without a condition, so the country that PaisExterior leaves out is found here.
const TLookup Pais({.Origem = "pais", .Chave = {"paiscod", "Codigo"},
                    .Descricoes = {{"paisdes", "Descricao", bcSemAcento}}});
// Brazil's states are all registered: a new state belongs to another country.
const TLookup PaisExterior({.Origem = "pais", .Chave = {"paiscod", "Codigo"},
                            .Descricoes = {{"paisdes", "Descricao", bcSemAcento}},
                            .Condicao = "coalesce(paiscodibge, 0) <> 1058",
     .Regra = "países do exterior (todos menos o Brasil)"});
// Its table is listed without a screen, so the message for an empty list gives no menu path. The
// same goes for Continente.
const TLookup RegiaoEstado({.Origem = "tufreg", .Chave = "tufregcod", .Descricoes = {{"tufregdes", "Descricao"}}});
const TLookup Continente({.Origem = "cont", .Chave = "contcod", .Descricoes = {"contdes"}});
const TLookup Localidade({.Origem = "loc", .Chave = "loccod", .Descricoes = {"locdes"}});
const TLookup Rota({.Origem = "rota", .Chave = "rotacod", .Descricoes = {"rotades"}});
// A group is a row that points at itself. With menucod 5 and menugrupo 5 the row is listed; with
// menucod 7 and menugrupo 5 it is an item of group 5 and is refused, typed or listed. AmbienteMenu
// tells groups by another column.
const TLookup GrupoMenu({.Origem = "menu", .Chave = {"menucod", "Código"}, .Descricoes = {{"menudes", "Descrição"}},
                         .Condicao = "menucod = menugrupo",
     .Regra = "os grupos do menu"});
const TLookup AreaVenda({.Origem = "area_venda", .Chave = "av_codigo", .Descricoes = {"av_descricao"}});
// The user of the session is compared with clircaparcod, the representative of each client. The
// "in" keeps an area to one row however many of those clients share it.
const TLookup AreaVendaCarteira({.Origem = "area_venda", .Chave = "av_codigo", .Descricoes = {"av_descricao"},
                                 .Condicao = "av_codigo in (select cli_av_codigo from cli where clircaparcod = :1)",
                                 .Valores = ValoresUsuario,
     .Regra = "áreas de venda de clientes da carteira do usuário"});
// The screen key given here is the one the FROM's table would lead to as well.
const TLookup Cesta({.Origem = "cesta", .Chave = "cesta_id", .Descricoes = {"cesta_descricao"},
                     .Cadastro = "formcesta"});
// The joins are inner ones, so a product without a brand or without a packaging of type 'P' can't
// be found even by its code. A null estforalinha fails the "<> 'S'" test, while
// ProdutoEmbalagemEstoqueOrigem reads null as 'N' and lets it pass.
const TLookup CestaBasica(
    {.Origem = "est join app on estappcod = appcod and appsigla = 'CB' join pro on estprocod = procod "
               "join marcas on promarcascod = marcascod join uve on estprocod = uveprocod and uvetipo = 'P'",
     .Chave = {"procod", "Código"}, .Descricoes = {{"prodes", "Descrição"}},
     .Condicao = "estforalinha <> 'S' and estempparcod = :1",
     .Listagem = {{"uvedes", "Embalagem"}, {"uveun", "Un"}, {"uvemult", "Mult"}}, .Valores = ValoresEmpresa,
     .Regra = "produtos de cesta básica (aplicação \"CB\") da empresa, em linha, com marca e embalagem principal"});
// The FROM starts with par, but the join with emp both limits the rows to companies and leads the
// empty message to the company screen.
const TLookup Empresa({.Origem = "par join emp on parcod = empparcod", .Chave = {"parcod", "Código"},
                       .Descricoes = {{"pardes", "Empresa"}}});
// The document is a Listagem column: it shows in the search list, but a typed code fills the two
// names alone.
const TLookup EmpresaFantasia({.Origem = "par join emp on parcod = empparcod", .Chave = {"parcod", "Código"},
                               .Descricoes = {{"pardes", "RazaoSocial"}, {"parfan", "Fantasia"}},
                               .Listagem = {{"parcnpjcpf", "CNPJ"}}});
// A company is never its own head office.
const TLookup EmpresaMatriz({.Origem = "par join emp on parcod = empparcod left join mun on muncod = parmuncod",
                             .Chave = {"parcod", "Codigo"},
                             .Descricoes = {{"pardes", "Descrição"}},
                             .Condicao = "parcod <> :1",
                             .Listagem = {{"parfan", "Fantasia"}, {"parcnpjcpf", "CNPJ"}, {"parierg", "Inscricao"},
                                          {"mundes", "Municipio"}, {"munufsigla", "UF"}},
                             .Busca = 0,
                             .ValoresRegistro = {"empparcod"},
     .Regra = "as outras empresas do grupo (não a própria)"});
// Takes a party of whatever role or situation. With no role in the FROM, the empty message names
// no screen.
const TLookup Parceiro({.Origem = "par", .Chave = "parcod", .Descricoes = {"pardes"}});
// The document is a description here, not a Listagem column, so a typed code brings it to the
// screen as well.
const TLookup ParceiroCNPJ({.Origem = "par", .Chave = "parcod", .Descricoes = {{"pardes", "Razão"}, {"parcnpjcpf", "CNPJ"}}});
// Active parties in some role (client, supplier, representative, employee, promoter): the ones a bill may be owed to.
const TLookup ParceiroAtivoPapel(
    {.Origem = "par", .Chave = {"parcod", "Código"}, .Descricoes = {{"pardes", "Descrição"}, {"parfan", "Fantasia"}},
     .Condicao = "parsit = 'A' and (exists (select 1 from cli where cliparcod = parcod) or exists (select 1 from forn "
                 "where forparcod = parcod) or exists (select 1 from rca where rcaparcod = parcod) or exists "
                 "(select 1 from fun where funparcod = parcod) or exists (select 1 from prom where promparcod = parcod))",
     .Listagem = {{"parcnpjcpf", "CNPJ/CPF"}},
     .Regra = "parceiros ativos que são cliente, fornecedor, representante, funcionário ou promotor"});
// Differs from Parceiro by the trade name, which needs a second box in Ligar or is dropped.
const TLookup ParceiroFantasia({.Origem = "par", .Chave = "parcod",
                                .Descricoes = {{"pardes", "Descrição"}, {"parfan", "Fantasia"}}});
// The same two descriptions as ParceiroFantasia, with the document added to the search list to
// tell equal names apart.
const TLookup ParceiroRazaoFantasia({.Origem = "par", .Chave = "parcod",
                                     .Descricoes = {{"pardes", "Razão"}, {"parfan", "Fantasia"}},
                                     .Listagem = {{"parcnpjcpf", "CNPJCPF"}}});
// Any party by its name, listed with its trade name and document (the title lists' debtor).
const TLookup ParceiroDocumento({.Origem = "par", .Chave = {"parcod", "Código"}, .Descricoes = {{"pardes", "Razão"}},
                                 .Listagem = {{"parfan", "Fantasia"}, {"parcnpjcpf", "CNPJCPF"}}});
// Uses "exists" in place of joins, so a party that is both client and supplier appears once. The
// outer parentheses belong to the condition itself; SQLCodigo adds its own pair.
const TLookup ParceiroClienteFornecedor(
    {.Origem = "par", .Chave = {"parcod", "Código"}, .Descricoes = {{"pardes", "Razão"}},
     .Condicao = "(exists (select 1 from cli where cliparcod = parcod) or exists (select 1 from forn where forparcod = "
                 "parcod))",
     .Listagem = {{"parfan", "Fantasia"}, {"parcnpjcpf", "CNPJ/CPF"}},
     .Regra = "parceiros que são cliente ou fornecedor"});
// Any party by its name, listed with what tells two of a name apart: document, place and phones.
const TLookup ParceiroEndereco({.Origem = "par left join mun on muncod = parmuncod", .Chave = {"parcod", "Código"},
                                .Descricoes = {{"pardes", "Razão"}, {"parfan", "Fantasia"}},
                                .Listagem = {{"parcnpjcpf", "CNPJCPF"}, {"mundes", "Município"}, {"parbai", "Bairro"},
                                             {"parrua", "Logradouro"}, {"parfone", "Fone"}, {"parcel", "Celular"}}});
// The key is usufunparcod, the party code of the user's employee, not the usuid that OutroUsuario
// takes. A code stored with one of the two entries must not be looked up with the other.
const TLookup Usuario({.Origem = "par join usu on usufunparcod = parcod", .Chave = "usufunparcod",
                       .Descricoes = {{"pardes", "Descrição"}}});
// The value to leave out has to come from the screen, as the entry has neither a function nor
// record fields for it. The key is usuid. With usu first in the FROM, the empty message leads to
// the users' screen.
const TLookup OutroUsuario({.Origem = "usu join par on parcod = usufunparcod", .Chave = {"usuid", "Cod"},
                            .Descricoes = {{"pardes", "Descrição"}, {"usulogin", "Login"}}, .Condicao = "usuid <> :1",
     .Regra = "os outros usuários (não o próprio)"});
// The user being edited is exempt, so the employee already linked to it stays valid. On a new
// record usuid gives 0, and then an employee of any existing user is refused. The left joins keep
// employees without a function or section, and a section is matched by department and code
// together.
const TLookup FuncionarioLivre(
    {.Origem = "fun join par on parcod = funparcod left join func on funccod = funfunccod left join sece on "
               "secedepecod = funsecedepecod and sececod = funsececod",
     .Chave = "funparcod",
     .Descricoes = {{"pardes", "Descrição"}, {"funcdes", "Função"}, {"secedes", "Seção"}},
     .Condicao = "not exists (select 1 from usu where usufunparcod = funparcod and usuid <> :1)",
     .Listagem = {{"parcnpjcpf", "CPF"}},
     .ValoresRegistro = {"usuid"},
     .Regra = "funcionários que não são de outro usuário"});
// No test of parsit, so a stored code of an inactive client still finds its name. Entries for new
// choices use one of the filtered versions below.
const TLookup Cliente({.Origem = "par join cli on cliparcod = parcod", .Chave = "cliparcod",
                       .Descricoes = {{"pardes", "Descrição"}}});
// Equality with 'A' leaves out a null parsit as well as other situations; ClienteNaoInativo is the
// wider test.
const TLookup ClienteAtivo({.Origem = "par join cli on cliparcod = parcod", .Chave = "cliparcod",
                            .Descricoes = {{"pardes", "Descrição"}, {"parfan", "Fantasia"}},
                            .Condicao = "parsit = 'A'",
     .Regra = "clientes ativos"});
// The key is the document, so what the user types and what the screen stores is text, not the
// client's number. CodigoTexto keeps it from being treated as a number.
const TLookup ClienteDocumento({.Origem = "cli join par on cliparcod = parcod", .Chave = {"parcnpjcpf", "CNPJCPF"},
                                .Descricoes = {{"pardes", "Cliente"}}, .CodigoTexto = true});
// The coalesce keeps clients whose parsit is null; a bare "<> 'I'" gives null for them and would
// drop them.
const TLookup ClienteNaoInativo({.Origem = "par join cli on cliparcod = parcod", .Chave = "cliparcod",
                                 .Descricoes = {{"pardes", "Descrição"}}, .Condicao = "coalesce(parsit, '') <> 'I'",
                                 .Listagem = {{"parcnpjcpf", "CPF"}},
     .Regra = "clientes que não estão inativos"});
// The marker is the invoice's nature. 'S' asks for clients that are not inactive; any other value
// takes the second branch, which asks for a row in fpe and doesn't look at parsit. The cast gives
// the marker a type, which the server could not tell from the case alone.
const TLookup ParceiroNaturezaNota(
    {.Origem = "par", .Chave = "parcod", .Descricoes = {{"pardes", "Descrição"}},
     .Condicao = "case when cast(:1 as text) = 'S' then coalesce(parsit, '') <> 'I' and exists (select 1 from cli where "
                 "cliparcod = parcod) else exists (select 1 from fpe where fpeforparcod = parcod) end",
     .Listagem = {{"parcnpjcpf", "CPF"}},
     // The nature is the screen's (ValoresTela); the record alone gives none: suppliers.
     .ValoresRegistro = {""},
     .Regra = "os parceiros da natureza da nota: clientes não inativos (saída) ou fornecedores com produtos "
              "(entrada)"});
// A party that is both representative and driver is listed once, thanks to "exists". The situation
// is not tested, so inactive ones are offered too.
const TLookup DestinatarioBordero(
    {.Origem = "par", .Chave = "parcod", .Descricoes = {{"pardes", "Descrição"}},
     .Condicao = "(exists (select 1 from rca where rcaparcod = parcod) or exists (select 1 from mot where motparcod = "
                 "parcod))",
     .Regra = "representantes e motoristas"});
// The trade name and document are list columns, which help to choose among clients of one group,
// but a typed code brings the name alone.
const TLookup ClienteMatriz({.Origem = "cli join par on parcod = cliparcod", .Chave = "cliparcod",
                             .Descricoes = {{"pardes", "Descrição"}}, .Condicao = "clista = 'M'",
                             .Listagem = {{"parcnpjcpf", "CNPJCPF"}, {"parfan", "Fantasia"}},
     .Regra = "clientes matriz"});
// For new choices: an inactive representative is refused even when the code is typed. To show the
// name of one already stored, VendedorQualquer has no such test.
const TLookup Vendedor({.Origem = "rca join par on rcaparcod = parcod", .Chave = "parcod", .Descricoes = {"pardes"},
                        .Condicao = "parsit = 'A'", .Listagem = {{"parcnpjcpf", "CPF"}},
     .Regra = "representantes ativos"});
// Representatives of one situation (:1 'A' active, 'I' inactive), as the screen chooses.
const TLookup VendedorSituacao({.Origem = "rca join par on rcaparcod = parcod", .Chave = "parcod", .Descricoes = {"pardes"},
                                .Condicao = "parsit = cast(:1 as varchar)", .Listagem = {{"parcnpjcpf", "CPF"}},
     .Regra = "representantes da situação escolhida"});
// Wider than Vendedor: situations other than 'A' and 'I' pass. A null parsit does not, because
// "null <> 'I'" is not true in SQL.
const TLookup VendedorNaoInativo({.Origem = "rca join par on rcaparcod = parcod", .Chave = "rcaparcod",
                                  .Descricoes = {{"pardes", "Descrição"}}, .Condicao = "parsit <> 'I'",
     .Regra = "representantes que não estão inativos"});
// The same rows as VendedorNaoInativo; the document column in the list is the difference.
const TLookup VendedorNaoInativoCPF({.Origem = "rca join par on rcaparcod = parcod", .Chave = "rcaparcod",
                                     .Descricoes = {{"pardes", "Descrição"}}, .Condicao = "parsit <> 'I'",
                                     .Listagem = {{"parcnpjcpf", "CPF"}},
     .Regra = "representantes que não estão inativos"});
// Has no condition, so a code saved before its representative became inactive still shows a name.
const TLookup VendedorQualquer({.Origem = "rca join par on rcaparcod = parcod", .Chave = {"rcaparcod", "Codigo"},
                                .Descricoes = {{"pardes", "RCA"}}});
// The union merges the two tables before the join, so somebody who is both representative and
// employee comes once. Its FROM opens with a parenthesis, so Cadastro finds par as the first name
// and no role after it, and the empty message names no screen.
const TLookup VendedorOuFuncionario(
    {.Origem = "(select distinct rcaparcod from (select rcaparcod from rca union select funparcod from fun) as a) as f "
               "join par on rcaparcod = parcod",
     .Chave = {"parcod", "Codigo"}, .Descricoes = {{"pardes", "Nome"}}, .Condicao = "parsit <> 'I'",
     .Regra = "representantes e funcionários que não estão inativos"});
// The screen passes the main representative as :1. With main 7, code 7 is refused and 8 is
// accepted. A null value would make the comparison null for each row and leave the list empty.
const TLookup VendedorAlternativo({.Origem = "rca join par on rcaparcod = parcod", .Chave = "parcod",
                                   .Descricoes = {"pardes"}, .Condicao = "parsit = 'A' and rcaparcod <> :1",
     .Regra = "representantes ativos além do principal"});
// The FROM starts with prom, which gives the empty message its screen; the key is still the
// party's code.
const TLookup Promotor({.Origem = "prom join par on promparcod = parcod", .Chave = "parcod", .Descricoes = {"pardes"},
                        .Condicao = "parsit = 'A'",
     .Regra = "promotores ativos"});
// The party with code 272 is left out by its number, whatever roles it has. The three role tests
// sit in their own parentheses, so the situation and that exclusion apply to all of them.
const TLookup ResponsavelAbastecimento(
    {.Origem = "par", .Chave = "parcod", .Descricoes = {"pardes"},
     .Condicao = "parsit = 'A' and parcod <> 272 and (exists (select 1 from fun where funparcod = parcod) or exists "
                 "(select 1 from prom where promparcod = parcod) or exists (select 1 from mot where motparcod = parcod))",
     .Regra = "funcionários, promotores e motoristas ativos"});
// Every group, for the screens that don't depend on who is logged in; the next entry narrows it to
// the user's clients.
const TLookup GrupoCliente({.Origem = "cliente_grupo", .Chave = "cg_codigo", .Descricoes = {"cg_descricao"}});
// A client without a group puts a null in the subquery, which does no harm with "in". The same
// subquery under "not in" would empty the list.
const TLookup GrupoClienteCarteira({.Origem = "cliente_grupo", .Chave = "cg_codigo", .Descricoes = {"cg_descricao"},
                                    .Condicao = "cg_codigo in (select cli_cg_codigo from cli where clircaparcod = :1)",
                                    .Valores = ValoresUsuario,
     .Regra = "grupos de clientes da carteira do usuário"});
const TLookup RamoAtividade({.Origem = "ra", .Chave = "racod", .Descricoes = {"rades"}});
// Its table has no screen of its own in the register list, so an empty list is reported without a
// path.
const TLookup CarteiraCliente({.Origem = "clicart", .Chave = {"clicartcod", "Código"},
                               .Descricoes = {{"clicartdes", "Descrição"}}});
// Takes supervisors of any situation, which suits filters over old data; SupervisorAtivo is the
// one for new choices.
const TLookup Supervisor({.Origem = "supervisor join par on parcod = supparcod", .Chave = {"parcod", "Código"},
                          .Descricoes = {{"pardes", "Descrição"}}});
// In SQL a null joined to text gives null, so each part has its own coalesce: a phone without an
// area code still shows, after a blank. Both parts null give a single blank. Six descriptions mean
// six boxes in this order, or the last ones are not shown.
const TLookup Representante(
    {.Origem = "rep join par on parcod = repparcod", .Chave = {"repparcod", "Codigo"},
     .Descricoes = {{"pardes", "Descricao"}, {"parfan", "Fantasia"},
                    {"cast(coalesce(pardddcel, '') || ' ' || coalesce(parcel, '') as varchar(40))", "Celular"},
                    {"cast(coalesce(pardddfone, '') || ' ' || coalesce(parfone, '') as varchar(40))", "Fone"},
                    {"cast(coalesce(pardddfax, '') || ' ' || coalesce(parfax, '') as varchar(40))", "Fax"},
                    {"paremail", "Email"}}});
// The role is tested in the condition and the FROM is par alone, which would lead to no screen;
// Cadastro names the employees' one.
const TLookup Funcionario({.Origem = "par", .Chave = {"parcod", "Código"}, .Descricoes = {{"pardes", "Descrição"}},
                           .Condicao = "exists (select 1 from fun where funparcod = parcod)",
     .Cadastro = "formfun", .Regra = "parceiros cadastrados como funcionário"});
// Here the FROM starts with fun, so the screen is found without Cadastro. A null parsit is left
// out, as the comparison has no coalesce.
const TLookup FuncionarioNaoInativo({.Origem = "fun join par on funparcod = parcod", .Chave = "parcod",
                                    .Descricoes = {{"pardes", "Descrição"}}, .Condicao = "parsit <> 'I'",
     .Regra = "funcionários que não estão inativos"});

// The code is text: other entries compare fortforcod with values such as 'RE', 'SE' and 'TR'.
const TLookup TipoFornecedor({.Origem = "tforn", .Chave = "tforcod", .Descricoes = {"tfordes"}, .CodigoTexto = true});
const TLookup Distribuicao({.Origem = "distri", .Chave = {"distri_cod", "codigo"},
                            .Descricoes = {{"distri_des", "descricao"}}});
// The screen passes the company and then the supplier. Both are tested on the joined fpe row, so
// the company's link to another supplier doesn't count.
const TLookup ProdutoFornecedor({.Origem = "pro join fpe on procod = fpeprocod", .Chave = {"procod", "Código"},
                                 .Descricoes = {{"prodes", "Descrição"}},
                                 .Condicao = "fpeempparcod = :1 and fpeforparcod = :2",
                                 .Listagem = {{"proref", "Referência"}},
     .Regra = "produtos cujo fornecedor principal na empresa é o fornecedor informado"});
// The products a purchase order of a supplier may take in a company: with a stock row there (:1) and the supplier
// (:3, :5) their main one (fpe, :2) or an alternative one (fae, :4).
const TLookup ProdutoCompraFornecedor(
    {.Origem = "pro", .Chave = {"procod", "Código"}, .Descricoes = {{"prodes", "Descrição"}},
     .Condicao = "exists (select 1 from est where estempparcod = :1 and estprocod = procod) and (exists (select 1 from "
                 "fpe where fpeempparcod = :2 and fpeprocod = procod and fpeforparcod = :3) or exists (select 1 from fae "
                 "where faeempparcod = :4 and faeprocod = procod and faeforparcod = :5))",
     .Busca = 0,
     .Regra = "produtos com estoque na empresa cujo fornecedor principal ou alternativo é o do pedido"});
// :1 is the invoice's company and :2 its party. With both equal to 1 the party is the company
// itself, and the purchase and supplier tests are skipped. With 1 and 40 the product must be open
// to purchase and linked to 40 in fpe or fae. procod repeats, once per entry packaging, so
// uvessegcod tells the rows apart. The segment is left joined, hence the coalesce on segdes: a
// null there would blank the whole description.
const TLookup EmbalagemEntradaFornecedor(
    {.Origem = "pro left join seg on segcod = prosegcod join marcas on marcascod = promarcascod join est on estprocod = "
               "procod join uve on uveprocod = procod and uveestempparcod = estempparcod and uvedispentr = 'S' join "
               "sseg on ssegcod = uvessegcod",
     .Chave = {"procod", "Código"},
     .Descricoes = {{"uvessegcod", "Embalagem"},
                    {"cast(coalesce(segdes,'')||' '||marcasdes||' '||ssegdes as varchar(254))", "Descrição"}, {"uveun", "UN"},
                    {"uvemult", "Mult"}},
     .Condicao = "estempparcod = :1 and (cast(:2 as integer) = cast(:1 as integer) or (estdispcomp = 'S' and "
                 "(exists (select 1 from fpe where fpeempparcod = :1 and fpeprocod = procod and fpeforparcod = :2) or "
                 "exists (select 1 from fae where faeempparcod = :1 and faeprocod = procod and faeforparcod = :2))))",
     .Busca = 2, .ValoresRegistro = {"nfempparcod", "nfparcod"},
     .MensagemSemRegistro = "Informe o fornecedor desta nota fiscal.",
     .Regra = "embalagens de entrada dos produtos que o fornecedor da nota vende à empresa, abertos a compra"});
// Nothing here supplies the values, so the screen must pass company, supplier and company again:
// :1 limits the stock row and :3 the supplier link. With company 2 and supplier 40 the list is 2,
// 40, 2. Leaving out :3 would bring links of other companies. The search starts on the composed
// name, position 2.
const TLookup ProdutoImportacaoFornecedor(
    {.Origem = "pro join uve on uveprocod = procod and uvedispentr = 'S' join est on estprocod = procod join fpe on "
               "fpeprocod = procod",
     .Chave = {"procod", "Código"},
     .Descricoes = {{"uvecod", "Embalagem"}, {"cast(prodes || ' ' || uvedes as varchar(254))", "Descrição"},
                    {"proref", "Ref."}, {"uveun", "UN"}, {"fpemult", "Mult"}},
     .Condicao = "estempparcod = :1 and fpeforparcod = :2 and fpeempparcod = :3",
     .Listagem = {{"proncm", "NCM"}, {"fpecodproforn", "Cod_Fornecedor"}, {"uvecodbar", "Cod_Barras"}},
     .Busca = 2,
     .Regra = "embalagens de entrada dos produtos que o fornecedor da proposta vende à empresa"});
// The products a supplier delivers to the company that may be returned to it: main packaging available for sale.
const TLookup ProdutoDevolucaoFornecedor(
    {.Origem = "pro join uve on uveprocod = procod and uvetipo = 'P' and uvedispven = 'S' join est on estprocod = "
               "procod join fpe on fpeprocod = procod",
     .Chave = {"procod", "Código"},
     .Descricoes = {{"prodes", "Descrição"}, {"proref", "Ref."}, {"uvedes", "Embalagem"},
                    {"fpecodproforn", "Cod_Fornecedor"}},
     .Condicao = "estempparcod = :1 and fpeforparcod = :2 and fpeempparcod = :3",
     .Regra = "produtos do fornecedor na empresa, com embalagem principal de venda"});
// The code is the packaging's and :1 the product's. A packaging code of another product is
// refused, since the typed code is tested together with uveprocod.
const TLookup EmbalagemEntradaProduto({.Origem = "uve", .Chave = {"uvecod", "Embalagem"},
                                       .Descricoes = {{"uvedes", "Descrição"}, {"uveun", "UN"}},
                                       .Condicao = "uveprocod = :1 and uvedispentr = 'S'",
                                       .Listagem = {{"uvemult", "Mult"}, {"uvecodbar", "Cod_Barras"}}, .Busca = 0,
     .Regra = "embalagens do produto disponíveis para entrada"});
// Its table has no screen in the register list, so the empty message gives no menu path.
const TLookup TipoDespesaImportacao({.Origem = "pitop", .Chave = {"pitopcod", "Código"},
                                     .Descricoes = {{"pitopdes", "Descrição"}}});
// The representatives linked to the purchase order's supplier (pcforparcod).
const TLookup RepresentanteFornecedor(
    {.Origem = "rep join par on parcod = repparcod", .Chave = {"repparcod", "Codigo"},
     .Descricoes = {{"pardes", "Descricao"},
                    {"cast(coalesce(pardddcel, '') || coalesce(parcel, '') as varchar(40))", "Celular"},
                    {"cast(coalesce(pardddfone, '') || coalesce(parfone, '') as varchar(40))", "Fone"},
                    {"paremail", "Email"}},
     .Condicao = "exists (select 1 from fornrep join forn on forparcod = fornrep_forparcod where fornrep_repparcod = "
                 "repparcod and forparcod = :1)",
     .ValoresRegistro = {"pcforparcod"}, .MensagemSemRegistro = "Selecione o Fornecedor",
     .Regra = "representantes do fornecedor informado"});
// Reads rep, not the rca table of the Vendedor entries, so the codes of the two are not
// interchangeable. The coalesce keeps those whose parsit is null.
const TLookup RepresentanteNaoInativo(
    {.Origem = "rep join par on parcod = repparcod", .Chave = {"repparcod", "Codigo"},
     .Descricoes = {{"pardes", "Descricao"}, {"parfan", "Fantasia"}}, .Condicao = "coalesce(parsit, '') <> 'I'",
     .Regra = "representantes de fornecedor que não estão inativos"});
// The supplier's type is one of three fixed codes; a supplier with no type fails the "in" and is
// refused. A null parsit, on the other hand, is accepted.
const TLookup FornecedorPedidoCompra({.Origem = "par join forn on forparcod = parcod", .Chave = "parcod",
                                      .Descricoes = {{"pardes", "Descrição"}, {"parfan", "Fantasia"}},
                                      .Condicao = "fortforcod in ('RE', 'SE', 'CO') and coalesce(parsit, '') <> 'I'",
                                      .Listagem = {{"parcnpjcpf", "CNPJ"}},
     .Regra = "fornecedores dos tipos RE, SE e CO que não estão inativos"});
// The products of production orders, with their main packaging and a stock row in the session's company: as a raw
// material (opimp) or as an item made (opi).
const TLookup MateriaPrimaOrdem(
    {.Origem = "pro join uve on uveprocod = procod and uvetipo = 'P'", .Chave = {"procod", "Código"},
     .Descricoes = {{"prodes", "Descrição"}},
     .Condicao = "exists (select 1 from opimp where opimpprocod = procod) and exists (select 1 from est where "
                 "estempparcod = :1 and estprocod = procod)",
     .Listagem = {{"uvedes", "Embalagem"}}, .Valores = ValoresEmpresa,
     .Regra = "matérias-primas de alguma ordem de produção, com estoque na empresa"});
// Mirror of MateriaPrimaOrdem over opi instead of opimp. "exists" keeps a product made by many
// orders to one row, and the stock test uses the company of the session.
const TLookup ItemProduzidoOrdem(
    {.Origem = "pro join uve on uveprocod = procod and uvetipo = 'P'", .Chave = {"procod", "Código"},
     .Descricoes = {{"prodes", "Descrição"}},
     .Condicao = "exists (select 1 from opi where opiprocod = procod) and exists (select 1 from est where "
                 "estempparcod = :1 and estprocod = procod)",
     .Listagem = {{"uvedes", "Embalagem"}}, .Valores = ValoresEmpresa,
     .Regra = "itens produzidos por alguma ordem de produção, com estoque na empresa"});
const TLookup ProdutoDescricao({.Origem = "vw_produto", .Chave = "procod", .Descricoes = {"prodes"},
                                .Condicao = "prossegcod = ssegcod",
     .Regra = "produtos pela descrição da sua embalagem principal"});
// The description is put together from segment, brand and sub-segment. All three come from inner
// joins, so a product lacking one of them is not found. The cast gives the result a fixed text
// type and length.
const TLookup ProdutoSegmento(
    {.Origem = "pro join seg on segcod = prosegcod join marcas on marcascod = promarcascod join sseg on ssegcod = "
               "prossegcod",
     .Chave = {"procod", "Código"},
     .Descricoes = {{"cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254))", "Descrição"}, {"proqem", "Mult"}}});
// The filters sit in the joins, so there is no Condicao, yet :1 appears twice in the FROM and
// still has to be filled, by the session's company. The product must have a row in price book 1
// marked available. Without Regra, an empty list is reported as an empty register.
const TLookup ProdutoSegmentoVenda(
    {.Origem = "pro join seg on segcod = prosegcod join uve on uveprocod = procod and uveestempparcod = :1 and "
               "uvecom = 'S' join est on estprocod = procod and estempparcod = :1 and estdispven = 'S' join "
               "tabelas_preco on tp_pro_codigo = procod and tp_lp_codigo = 1 and tp_disp = 'S' join sseg on "
               "ssegcod = uvessegcod",
     .Chave = {"procod", "Código"},
     .Descricoes = {{"cast(segdes||' '||ssegdes as varchar(254))", "Descrição"}, {"uvessegcod", "Embalagem"}},
     .Listagem = {{"proref", "Referência"}},
     .Valores = ValoresEmpresa});
// Ties the stock row to the packaging's company, so :1 is needed once. Unlike ProdutoSegmentoVenda
// it asks for no price row, and it adds the brand to the description, so a product without a brand
// is not found.
const TLookup ProdutoMarcaVenda(
    {.Origem = "pro join seg on segcod = prosegcod join uve on procod = uveprocod and uveestempparcod = :1 and "
               "uvecom = 'S' join est on estprocod = uveprocod and estempparcod = uveestempparcod and estdispven = 'S' "
               "join sseg on ssegcod = uvessegcod join marcas on promarcascod = marcascod",
     .Chave = {"procod", "Código"},
     .Descricoes = {{"cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254))", "Descrição"},
                    {"uvessegcod", "Embalagem"}},
     .Listagem = {{"proref", "Referência"}},
     .Valores = ValoresEmpresa});
// The sub-category is a list column, there to tell segments of similar names apart; it is not
// returned for a typed code.
const TLookup Segmento({.Origem = "seg", .Chave = "segcod", .Descricoes = {{"segdes", "Descrição"}},
                        .Listagem = {{"segscatcod", "SubCategoria"}}});
// "exists" lists a supplier once even when it is the alternative for many products. The FROM is
// par alone, so Cadastro must name the suppliers' screen.
const TLookup FornecedorAlternativoDeProduto({.Origem = "par", .Chave = "parcod",
                                              .Descricoes = {{"pardes", "fornecedor"}},
                                              .Condicao = "exists (select 1 from fae where faeforparcod = parcod)",
     .Cadastro = "formforn", .Regra = "fornecedores alternativos de algum produto"});

const TLookup Departamento({.Origem = "depe", .Chave = {"depecod", "codigo"}, .Descricoes = {{"depedes", "descricao"}}});
// The department comes from the record's funsecedepecod. When that is null or 0, CampoFaltando
// returns the field, and the message asks for the department. A section of another department is
// refused even if its code exists.
const TLookup Secao({.Origem = "sece", .Chave = {"sececod", "codigo"}, .Descricoes = {{"secedes", "descricao"}},
                     .Condicao = "secedepecod = :1", .ValoresRegistro = {"funsecedepecod"},
                     .MensagemSemRegistro = "Informe o Departamento",
     .Regra = "seções do departamento informado"});
const TLookup Funcao({.Origem = "func", .Chave = "funccod", .Descricoes = {{"funcdes", "Descrição"}}});
const TLookup CBO({.Origem = "cbo", .Chave = {"cbocod", "Código"}, .Descricoes = {{"cbodes", "Descrição"}}});

// The state is a description, so it is returned with the name and needs the second box.
const TLookup LivroPreco({.Origem = "lp", .Chave = {"lpcod", "Codigo"},
                          .Descricoes = {{"lpdes", "Descricao"}, {"lpuf", "UF"}}});
// On a record with no code yet the value is 0, so books with any other code are offered. On book
// 4, code 4 is refused, which keeps a book from being its own base.
const TLookup LivroPrecoBase({.Origem = "lp", .Chave = {"lpcod", "Codigo"}, .Descricoes = {{"lpdes", "Descricao"}},
                              .Condicao = "lpcod <> :1", .ValoresRegistro = {"lpcod"},
     .Regra = "os outros livros de preço (não o próprio)"});
// Joining mun by state would repeat each book once per municipality of that state, but the
// condition fixes one muncod, so a book comes once. The screen passes the municipality first and
// the company second.
const TLookup LivroPrecoEstado({.Origem = "lp join mun on munufsigla = lpuf", .Chave = {"lpcod", "Código"},
                                .Descricoes = {{"lpdes", "Descrição"}}, .Condicao = "muncod = :1 and lpempparcod = :2",
                                .Listagem = {{"lpuf", "UF"}}, .Busca = 0,
     .Regra = "livros de preço da empresa para o estado do município"});
// The function supplies two values when the screen passes none, so that both markers are always
// bound. The order is group type, then item type.
const TLookup MetaTipos({.Origem = "meta", .Chave = {"metacod", "Codigo"}, .Descricoes = {{"metades", "Descricao"}},
                         .Condicao = "metagrupo = cast(:1 as varchar) and metaitem = cast(:2 as varchar)",
                         .Valores = [] { return QVariantList{QString(), QString()}; },
     .Regra = "metas do tipo de grupo e de item escolhidos"});
// The counterpart of MetaTipos without its two values, for places that know just the code.
const TLookup MetaQualquer({.Origem = "meta", .Chave = {"metacod", "Codigo"}, .Descricoes = {{"metades", "Descricao"}}});
// The state comes from the screen; the function is there to keep :1 bound until one is passed.
const TLookup LivroPrecoUF({.Origem = "lp", .Chave = {"lpcod", "Codigo"}, .Descricoes = {{"lpdes", "Descricao"}},
                            .Condicao = "lpuf = cast(:1 as varchar)",
                            .Valores = [] { return QVariantList{QString()}; },
     .Regra = "livros de preço do estado informado"});
// The clients are the rep's own (cli) and those the rep serves among others (clirca); their books per company.
const TLookup LivroPrecoClientes(
    {.Origem = "lp", .Chave = {"lpcod", "Código"}, .Descricoes = {{"lpdes", "Descrição"}},
     .Condicao = "exists (select 1 from (select coalesce(cast(:1 as integer), 0) as r, "
                 "coalesce(cast(:2 as integer), 0) as g) f "
                 "where (f.r = 0 and f.g = 0) or lpcod in ("
                 "select clilplpcod from clilp join cli on cliparcod = clilpcliparcod "
                 "join par on parcod = cliparcod and parsit = 'A' "
                 "where clilplpcod > 0 and (f.g = 0 or cli_cg_codigo = f.g) "
                 "and (f.r = 0 or cliparcod in (select c.cliparcod from cli c where c.clircaparcod = f.r "
                 "union select clircacliparcod from clirca where clircarcaparcod = f.r))))",
     .Listagem = {{"lpuf", "UF"}},
     .Regra = "livros de preço dos clientes ativos do representante e do grupo informados"});
// Unfiltered, so plans that are no longer available still show their description on old records.
const TLookup PlanoPagamento({.Origem = "plpg", .Chave = "plpgcod", .Descricoes = {"plpgdes"}});
// The availability test also applies to a typed code, not just to the list.
const TLookup PlanoPagamentoDisponivel({.Origem = "plpg", .Chave = "plpgcod", .Descricoes = {"plpgdes"},
                                        .Condicao = "plpgdisp = 'S'",
     .Regra = "planos de pagamento disponíveis"});
// The value is a gate, not a filter: the plans are not related to the collection type. With
// ctetccod 5 all plans are listed; with 0 none is, and CampoFaltando points at the field with the
// message.
const TLookup PlanoPagamentoCobranca({.Origem = "plpg", .Chave = "plpgcod",
                                      .Descricoes = {{"plpgdes", "Descrição"}, {"plpgcondicao", "Condição"}},
                                      .Condicao = "cast(:1 as integer) > 0", .ValoresRegistro = {"ctetccod"},
                                      .MensagemSemRegistro = "Selecione a Cobrança",
     .Regra = "planos de pagamento, depois de escolhida a cobrança"});
// PlanoPagamentoPedido keeps type 'E' out of its general plans; this entry lists exactly those,
// when available.
const TLookup PlanoPagamentoEspecial({.Origem = "plpg", .Chave = "plpgcod", .Descricoes = {"plpgdes"},
                                      .Condicao = "plpgdisp = 'S' and plpgtipo = 'E'",
     .Regra = "planos de pagamento especiais disponíveis"});
// Every collection type, for showing stored codes; the entries that follow narrow it by use.
const TLookup TipoCobranca({.Origem = "tc", .Chave = "tccod", .Descricoes = {"tcdes"}});
// Lists a type while some title of kind CPF or CPO that uses it is in a status other than BA, RN
// or EX. A title with a null status fails the "not in" and doesn't count. A type drops out of the
// list once its last such title is settled.
const TLookup TipoCobrancaPagarAberto(
    {.Origem = "tc", .Chave = "tccod", .Descricoes = {"tcdes"},
     .Condicao = "exists (select 1 from doc where doctccod = tccod and doctipo in ('CPF', 'CPO') and docsta not in "
                 "('BA', 'RN', 'EX'))",
     .Regra = "tipos de cobrança de títulos a pagar em aberto"});
// The document kind is tested, not the name, so a new cheque type appears as soon as its tctdoc is
// set.
const TLookup TipoCobrancaCheque({.Origem = "tc", .Chave = "tccod", .Descricoes = {"tcdes"},
                                  .Condicao = "tctdoc = 'CH'",
     .Regra = "tipos de cobrança de cheque (documento CH)"});
// The two flags are spelled out for the list: 'S' gives the words, and anything else, null
// included, gives a dash. They are information for the user and filter nothing.
const TLookup TipoCobrancaBaixa(
    {.Origem = "tc", .Chave = "tccod", .Descricoes = {"tcdes"},
     .Listagem = {{"cast(case when tcbaidoc = 'S' then 'BAIXA AUTOMATICA' else '-' end as char(20))", "Baixa Automática"},
                  {"cast(case when tclancx = 'S' then 'LANC NO CAIXA' else '-' end as char(20))", "Lançamento no Caixa"}}});
// Depends on tccom, the sale flag; TipoCobrancaCompra depends on tcdispcompra. A type may have
// both flags and appear in both lists.
const TLookup TipoCobrancaComercial({.Origem = "tc", .Chave = "tccod", .Descricoes = {{"tcdes", "Descrição"}},
                                     .Condicao = "tccom = 'S'",
     .Regra = "tipos de cobrança que se vendem (\"Comercializa\")"});
// A null flag counts as not available, since the test is for equality with 'S'.
const TLookup TipoCobrancaCompra({.Origem = "tc", .Chave = "tccod", .Descricoes = {"tcdes"},
                                  .Condicao = "tcdispcompra = 'S'",
     .Regra = "tipos de cobrança disponíveis para compra"});
const TLookup Conta({.Origem = "conta", .Chave = {"conta_id", "Código"}, .Descricoes = {{"conta_descricao", "Descrição"}}});
const TLookup GrupoConta({.Origem = "grupo_conta", .Chave = {"gc_id", "Código"},
                         .Descricoes = {{"gc_descricao", "Descrição"}}});
// An account "Aluguel" of type 'D' in group "Fixas" reads "Aluguel (Fixas) - Debito". The coalesce
// wraps the whole bracket, so without a group it reads "Aluguel - Debito" with no empty brackets.
// A null type falls to the else and reads as debit. A null conta_status counts as active.
const TLookup ContaTituloFinanceiro(
    {.Origem = "conta left join grupo_conta on gc_id = conta_gc_id", .Chave = {"conta_id", "Código"},
     .Descricoes = {{"conta_descricao || coalesce(' (' || gc_descricao || ')', '') || ' - ' || case when conta_tipo "
                     "in ('R','E') then 'Credito' else 'Debito' end",
                     "Descrição"}},
     .Condicao = "conta_showtela_cpr = 'S' and coalesce(conta_status, 'A') <> 'I'",
     .Regra = "contas ativas mostradas nos títulos"});
// The same for the titles of one direction (:1 "RECEBER": credit types 'R' and 'E'; else every other type).
const TLookup ContaTituloDirecao(
    {.Origem = "conta left join grupo_conta on gc_id = conta_gc_id", .Chave = {"conta_id", "Código"},
     .Descricoes = {{"conta_descricao || coalesce(' (' || gc_descricao || ')', '') || ' - ' || case when conta_tipo "
                     "in ('R','E') then 'Credito' else 'Debito' end",
                     "Descrição"}},
     .Condicao = "conta_showtela_cpr = 'S' and coalesce(conta_status, 'A') <> 'I' and "
                 "coalesce(conta_tipo in ('R','E'), false) = (cast(:1 as text) = 'RECEBER')",
     .Regra = "contas ativas mostradas nos títulos, de receita para receber e de despesa para pagar"});
// The same for an account entry, by its kind (cprtipo): receivables ('CR..') the credit types, others the debit ones.
const TLookup ContaTituloEntrada(
    {.Origem = "conta left join grupo_conta on gc_id = conta_gc_id", .Chave = {"conta_id", "Código"},
     .Descricoes = {{"conta_descricao || coalesce(' (' || gc_descricao || ')', '') || ' - ' || case when conta_tipo "
                     "in ('R','E') then 'Credito' else 'Debito' end",
                     "Descrição"}},
     .Condicao = "conta_showtela_cpr = 'S' and coalesce(conta_status, 'A') <> 'I' and "
                 "coalesce(conta_tipo in ('R','E'), false) = (left(cast(:1 as text), 2) = 'CR')",
     .ValoresRegistro = {"cprtipo"},
     .Regra = "contas ativas mostradas nos títulos, da direção do título"});
// Accounts a settled title of one direction may take (:1 "RECEBER": 'E' and 'R'; else 'D', 'I', 'C' and 'S'),
// listed by code with their group.
const TLookup ContaDirecao(
    {.Origem = "conta left join grupo_conta on gc_id = conta_gc_id", .Chave = {"conta_id", "Código"},
     .Descricoes = {{"conta_descricao", "Descrição"}},
     .Condicao = "coalesce(conta_status, 'A') <> 'I' and conta_tipo = any(case when cast(:1 as text) = 'RECEBER' "
                 "then array['E','R'] else array['D','I','C','S'] end)",
     .Listagem = {{"gc_descricao", "Grupo"}}, .Busca = 0,
     .Regra = "contas ativas da direção do título (receita ou despesa)"});
// The levels are fixed at 2 and 3, whatever depth the company has configured;
// CentroCustoNivelMaximo is the one that follows the configuration.
const TLookup CentroCustoAnalitico({.Origem = "centro_custo", .Chave = {"cc_id", "Código"},
                                    .Descricoes = {{"cc_descricao", "Descrição"}}, .Condicao = "cc_nivel in (2,3)",
                                    .Listagem = {{"cc_codigo", "CodInterno"}},
     .Regra = "centros de custo dos níveis 2 e 3"});
// With a configured depth of 3, centres of level 3 alone pass. The depth is read at each call, so
// a change in the session's configuration takes effect without rebuilding the entry.
const TLookup CentroCustoNivelMaximo({.Origem = "centro_custo", .Chave = {"cc_id", "codigo"},
                                      .Descricoes = {{"cc_descricao", "descricao"}}, .Condicao = "cc_nivel = :1",
                                      .Valores = ValoresNivelCentroCusto,
     .Regra = "centros de custo do último nível da empresa"});
// The description may end in a constant " - Debito" because the condition removes the credit types
// 'R' and 'E'. If a credit type were let in, its text would be wrong. An account whose
// conta_status is null is left out, unlike in ContaTituloFinanceiro.
const TLookup ContaVale(
    {.Origem = "conta left join grupo_conta on gc_id = conta_gc_id", .Chave = {"conta_id", "ID"},
     .Descricoes = {{"conta_descricao || coalesce(' (' || gc_descricao || ')', '') || ' - Debito'", "Descrição"}},
     .Condicao = "conta_status <> 'I' and contaclassif in ('DESPESA_VENDA', 'FUNCIONARIO') and conta_tipo not in "
                 "('R', 'E')",
     .Listagem = {{"conta_codigo", "Codigo"}, {"gc_descricao", "Grupo"}, {"gc_codigo", "Cód. Grupo"}},
     .Regra = "contas ativas de despesa de venda ou de funcionário"});
// Tests the type alone. The status is not looked at, so inactive accounts are in the list as well.
const TLookup ContaCredito({.Origem = "conta", .Chave = {"conta_id", "Código"},
                            .Descricoes = {{"conta_descricao", "Descrição"}}, .Condicao = "conta_tipo in ('R','E')",
     .Regra = "contas de receita ou entrada"});
// Limited to the document kind 'VL'. The two flags are shown as words, in the same manner as in
// TipoCobrancaBaixa, and don't restrict the choice.
const TLookup TipoCobrancaVale(
    {.Origem = "tc", .Chave = {"tccod", "Codigo"}, .Descricoes = {{"tcdes", "Descricao"}}, .Condicao = "tctdoc = 'VL'",
     .Listagem = {{"cast(case when tcbaidoc = 'S' then 'BAIXA AUTOMATICA' else '-' end as char(20))", "Baixa Automática"},
                  {"cast(case when tclancx = 'S' then 'LANC NO CAIXA' else '-' end as char(20))", "Lançamento no Caixa"}},
     .Regra = "tipos de cobrança de vale (documento VL)"});
// The screen passes the kind: 'RCA' asks for a row in rca, 'FUN' for one in fun, 'MOT' for one in
// mot. Any other value takes the else, which accepts any of the three. The "or" terms are enclosed
// by the case, so the test of parsit applies to them as well.
const TLookup ParceiroVale(
    {.Origem = "par", .Chave = {"parcod", "Codigo"}, .Descricoes = {{"pardes", "Razão"}},
     .Condicao = "parsit = 'A' and case cast(:1 as text) when 'FUN' then exists (select 1 from fun where funparcod = "
                 "parcod) when 'RCA' then exists (select 1 from rca where rcaparcod = parcod) when 'MOT' then exists "
                 "(select 1 from mot where motparcod = parcod) else exists (select 1 from fun where funparcod = parcod) "
                 "or exists (select 1 from rca where rcaparcod = parcod) or exists (select 1 from mot where motparcod = "
                 "parcod) end",
     .Listagem = {{"parfan", "Fantasia"}, {"parcnpjcpf", "CNPJCPF"}},
     // The group is the screen's (ValoresTela); the record alone gives none: any of the three.
     .ValoresRegistro = {""},
     .Regra = "funcionários, representantes e motoristas ativos, do tipo escolhido"});
const TLookup Zona({.Origem = "zona", .Chave = {"zonacod", "Codigo"}, .Descricoes = {{"zonades", "Descricao"}}});
const TLookup CategoriaComissao({.Origem = "cr", .Chave = "crcod", .Descricoes = {{"crdes", "descricao"}}});
const TLookup Banco({.Origem = "ban", .Chave = "bancod", .Descricoes = {"bandes"}});
// Position 0 makes the code the search column, so the list opens in code order and typing looks
// for a code. The reason text is there to read.
const TLookup TipoDevolucaoCheque({.Origem = "tdvch", .Chave = {"tdvchcod", "Código"},
                                   .Descricoes = {{"tdvchdes", "Descrição"}}, .Listagem = {{"tdvchmotivo", "Motivo"}},
                                   .Busca = 0});
const TLookup ProtecaoCredito({.Origem = "pcred", .Chave = "pcredcod", .Descricoes = {"pcreddes"}});
const TLookup Beneficio({.Origem = "benef", .Chave = {"benefcod", "Codigo"}, .Descricoes = {{"benefdes", "Descricao"}}});
const TLookup RegimeTributario({.Origem = "regtrib", .Chave = "regtribcod", .Descricoes = {"regtribdes"}});
// Desks of every company and situation; the entries that follow restrict by type, company or
// status.
const TLookup Caixa({.Origem = "cx", .Chave = "cxcod", .Descricoes = {"cxdes"}, .Cadastro = "formcx"});
// The upper() accepts the type however it was typed, "Banco" or "BANCO". A desk with no type is
// left out.
const TLookup CaixaBanco({.Origem = "cx", .Chave = "cxcod", .Descricoes = {"cxdes"},
                          .Condicao = "upper(cxtipo) = 'BANCO'",
     .Regra = "caixas do tipo banco"});
// The table has no screen in the register list, so the empty message can't say where to add a row.
const TLookup CarteiraTitulo({.Origem = "carteiras", .Chave = {"cart_codigo", "Código"},
                              .Descricoes = {{"cart_descricao", "Descrição"}}});
// Cash desks of the session's company with their bank data (the closing screens); the active desks (the statement).
const TLookup CaixaEmpresa({.Origem = "cx", .Chave = "cxcod",
                            .Descricoes = {{"cxdes", "Descrição"}, {"cxbancod", "Banco"}, {"cxag", "Agência"},
                                           {"cxcc", "Conta"}, {"cxsigla", "Sigla"}},
                            .Condicao = "cxempparcod = :1", .Valores = ValoresEmpresa,
     .Regra = "caixas da empresa"});
// Returns the same five columns as CaixaEmpresa, in the same order, but for desks of any company.
// A screen can change from one to the other without moving its boxes.
const TLookup CaixaDadosBancarios({.Origem = "cx", .Chave = "cxcod",
                                   .Descricoes = {{"cxdes", "Descricao"}, {"cxbancod", "Banco"}, {"cxag", "Agencia"},
                                                  {"cxcc", "Conta"}, {"cxsigla", "Sigla"}}});
// Looks at the status alone, so active desks of other companies are offered too.
const TLookup CaixaAtivo({.Origem = "cx", .Chave = {"cxcod", "Código"}, .Descricoes = {{"cxdes", "Descrição"}},
                          .Condicao = "cxsta = 'A'",
     .Regra = "caixas ativos"});
// The account a cheque is drawn on: its name, the number after its last cheque (six digits), agency and account.
const TLookup CaixaCheque({.Origem = "cx", .Chave = {"cxcod", "Código"},
                           .Descricoes = {{"cxdes", "Descrição"},
                                          {"lpad(cast(coalesce(cxcheque, 0) + 1 as varchar), 6, '0')", "N.Cheque"},
                                          {"cxag", "Agência"}, {"cxcc", "C.Corr"}}});
// The transfers between desks: the receiving desk is never the sending one.
const TLookup CaixaDestinoTransferencia({.Origem = "cx", .Chave = {"cxcod", "Código"},
                                         .Descricoes = {{"cxdes", "Descrição"}},
                                         .Condicao = "cxcod <> coalesce(cast(:1 as integer), 0)",
     .Regra = "os outros caixas (não o de origem)"});
// Type 'S' is the debit side of a movement, as ContaMovimentoCaixa labels it, so ordinary expenses
// of type 'D' stay out of transfers. The group is left joined and may be blank.
const TLookup ContaDebitoTransferencia({.Origem = "conta left join grupo_conta on gc_id = conta_gc_id",
                                        .Chave = {"conta_id", "Código"}, .Descricoes = {{"conta_descricao", "Descrição"}},
                                        .Condicao = "conta_status <> 'I' and conta_tipo = 'S'",
                                        .Listagem = {{"gc_descricao", "Grupo"}},
     .Regra = "contas ativas de saída de transferência"});
// The other side of ContaDebitoTransferencia: type 'E', the credit movement, and not revenue of
// type 'R'. The two lists share no account, so one account can't serve as both ends.
const TLookup ContaCreditoTransferencia({.Origem = "conta left join grupo_conta on gc_id = conta_gc_id",
                                         .Chave = {"conta_id", "Código"}, .Descricoes = {{"conta_descricao", "Descrição"}},
                                         .Condicao = "conta_status <> 'I' and conta_tipo = 'E'",
                                         .Listagem = {{"gc_descricao", "Grupo"}},
     .Regra = "contas ativas de entrada de transferência"});
// Only types flagged for transfers pass; a null flag counts as no.
const TLookup TipoCobrancaTransferencia({.Origem = "tc", .Chave = {"tccod", "Código"},
                                         .Descricoes = {{"tcdes", "Descrição"}}, .Condicao = "tctransf = 'S'",
     .Regra = "tipos de cobrança de transferência"});
// Every kind of cash movement, with no filter by direction.
const TLookup TipoMovimentoCaixa({.Origem = "tcxmv", .Chave = "tcxmvcod", .Descricoes = {"tcxmvdes"}});
// Accounts offered on the manual cash movements, with their purpose and direction; a saved movement (cxmvtipo
// 'C' or 'D') keeps its direction.
const TLookup ContaMovimentoCaixa(
    {.Origem = "conta left join grupo_conta on gc_id = conta_gc_id", .Chave = {"conta_id", "Código"},
     .Descricoes = {{"conta_descricao || '   ' || case conta_tipo when 'R' then '(Receita - Credito)' "
                     "when 'D' then '(Despesa - Debito)' when 'C' then '(Custo - Debito)' "
                     "when 'I' then '(Investimento - Debito)' when 'E' then '(Movimentação de Crédito - Credito)' "
                     "when 'S' then '(Movimentação de Débito - Debito)' else '' end", "Descrição"}},
     .Condicao = "conta_showtela_cxmv = 'S' and conta_status <> 'I' and (coalesce(cast(:1 as varchar), '') "
                 "not in ('C', 'D') or (conta_tipo in ('R', 'E')) = (cast(:2 as varchar) = 'C'))",
     .Listagem = {{"gc_descricao", "Grupo"}, {"gc_codigo", "Cód.Grupo"}},
     .ValoresRegistro = {"cxmvtipo", "cxmvtipo"},
     .Regra = "contas ativas mostradas no caixa, da natureza do lançamento"});
// Active parties that are a client, supplier, sales representative, employee or promoter.
const TLookup ParceiroMovimentoCaixa(
    {.Origem = "par", .Chave = "parcod", .Descricoes = {{"pardes", "Nome"}, {"parfan", "Fantasia"},
                                                         {"parcnpjcpf", "CNPJ/CPF"}, {"parsit", "Situação"}},
     .Condicao = "parsit = 'A' and (exists (select 1 from cli where cliparcod = parcod) or exists (select 1 from forn "
                 "where forparcod = parcod) or exists (select 1 from rca where rcaparcod = parcod) or exists (select 1 "
                 "from fun where funparcod = parcod) or exists (select 1 from prom where promparcod = parcod))",
     .Busca = 1,
     .Regra = "parceiros ativos que são cliente, fornecedor, representante, funcionário ou promotor"});
// Centres of any level, so a parent centre can be found as well as a final one.
const TLookup CentroCusto({.Origem = "centro_custo", .Chave = {"cc_id", "Código"},
                           .Descricoes = {{"cc_descricao", "Descrição"}}});
// Collection types with their document kind; every one, or those every user may choose (tcpublica).
const TLookup TipoCobrancaDocumento({.Origem = "tc", .Chave = {"tccod", "Codigo"},
                                     .Descricoes = {{"tctdoc", "tipo"}, {"tcdes", "Descricao"}}, .Busca = 2});
// The first description is the document kind, so the search starts at position 2, the name.
// Otherwise it has the columns of TipoCobrancaDocumento, which lets a screen pick one of the two
// by the user's rights.
const TLookup TipoCobrancaPublica({.Origem = "tc", .Chave = {"tccod", "Codigo"},
                                   .Descricoes = {{"tctdoc", "tipo"}, {"tcdes", "Descricao"}},
                                   .Condicao = "tcpublica = 'S'", .Busca = 2,
     .Regra = "tipos de cobrança públicos"});
// The left join keeps accounts that belong to no group. A null conta_status fails the "<> 'I'"
// test and is left out.
const TLookup ContaAtiva({.Origem = "conta left join grupo_conta on gc_id = conta_gc_id",
                          .Chave = {"conta_id", "Código"}, .Descricoes = {{"conta_descricao", "Descrição"}},
                          .Condicao = "conta_status <> 'I'", .Listagem = {{"gc_descricao", "Grupo"}},
     .Regra = "contas ativas"});
// Without a register screen, an empty list is reported with no menu path.
const TLookup ContaBalancoGerencial({.Origem = "contabalgerenc", .Chave = "contabalgerenccod",
                                     .Descricoes = {{"contabalgerencdescricao", "Descricao"}}});
const TLookup ConfiguracaoBoleto({.Origem = "boleto", .Chave = "bolcod", .Descricoes = {{"boldes", "Descrição"}}});
// An operation must have a row in eol for the session's company, so one that is active in general
// is still refused in a company that lacks it. The excluded types are a fixed list, and an
// operation with a null type is excluded with them.
const TLookup OperacaoSaidaEmpresa(
    {.Origem = "opnf join eol on eolopnfcod = opnfcod", .Chave = {"opnfcod", "Codigo"},
     .Descricoes = {{"opnfdes || ' - ' || opnfsta", "Descricao"}},
     .Condicao = "eolempparcod = :1 and opnftopnfcod not in ('DF','TF','CT','SE','ST') and opnfsit = 'A' and "
                 "opnfnat = 'S'",
     .Valores = ValoresEmpresa,
     .Regra = "operações de saída ativas da empresa (menos DF, TF, CT, SE e ST)"});
// The same as OperacaoSaidaEmpresa without the list of excluded types, so those five are accepted
// here.
const TLookup OperacaoNotaEmpresa({.Origem = "opnf join eol on eolopnfcod = opnfcod", .Chave = {"opnfcod", "Codigo"},
                                   .Descricoes = {{"opnfdes || ' - ' || opnfsta", "Descricao"}},
                                   .Condicao = "eolempparcod = :1 and opnfsit = 'A' and opnfnat = 'S'",
                                   .Valores = ValoresEmpresa,
     .Regra = "operações de saída ativas da empresa"});
// The supplier's type 'SE' decides; the situation is not tested, so inactive service suppliers are
// found too.
const TLookup FornecedorServico({.Origem = "forn join par on parcod=forparcod", .Chave = "parcod",
                                  .Descricoes = {{"pardes", "fornecedor"}}, .Condicao = "fortforcod='SE'",
     .Regra = "fornecedores do tipo SE (serviço)"});
// Looks at the type alone. Company, nature and situation are tested by OperacaoCTe, which is the
// stricter of the two.
const TLookup OperacaoConhecimentoFrete({.Origem = "opnf", .Chave = {"opnfcod", "Operacao"},
                                          .Descricoes = {{"opnfdes", "DESCRICAO"}}, .Condicao = "opnftopnfcod = 'CT'",
     .Regra = "operações do tipo CT (conhecimento de frete)"});
// :2 is a gate: the client's code is not compared with anything, it just has to be above 0.
// CampoFaltando looks at cteempparcod first and ctedestparcod second, and gives the same message
// for both. The status is returned as a second description so that the screen has it apart from
// the name.
const TLookup OperacaoCTe(
    {.Origem = "opnf join eol on eolopnfcod = opnfcod", .Chave = {"opnfcod", "Codigo"},
     .Descricoes = {{"opnfdes || ' - ' || opnfsta", "Descricao"}, {"opnfsta", "Status"}},
     .Condicao = "eolempparcod = :1 and cast(:2 as integer) > 0 and opnftopnfcod = 'CT' and opnfsit = 'A' and "
                 "opnfnat = 'S'",
     .ValoresRegistro = {"cteempparcod", "ctedestparcod"}, .MensagemSemRegistro = "Selecione o Cliente",
     .Regra = "operações de saída ativas do tipo CT da empresa"});
// The limit is included: with :1 = 30, a plan averaging 30 days passes and one of 31 does not. A
// plan without an average is left out, as null compares to nothing.
const TLookup PlanoPagamentoPrazo({.Origem = "plpg", .Chave = {"plpgcod", "Código"},
                                   .Descricoes = {{"plpgdes", "Descrição"}}, .Condicao = "plpgpzmedio <= :1",
     .Regra = "planos de pagamento com prazo médio até o permitido"});
// Plans for sale, priced in a column of the client's book, within the client's term.
const TLookup PlanoPagamentoCliente(
    {.Origem = "pp", .Chave = "ppcod", .Descricoes = {{"ppdes", "Descrição"}},
     .Condicao = "ppcom = 'S' and ppclpcod in (select lpclpclpcod from lpclp where lpclplpcod = "
                 "f_livro_do_cliente(:1)) and coalesce(pp_pz_medio, 0) <= coalesce((select clipz from cli where "
                 "cliparcod = :2), 0)",
     .ValoresRegistro = {"pvcliparcod", "pvcliparcod"},
     .MensagemSemRegistro = "Informe o cliente.",
     .Regra = "planos de venda (\"Comercializa\") cuja coluna de preço é uma coluna do livro de preço do cliente, no "
              "prazo do cliente"});
// The markers take the order's party, client, company and the client once more. The first three
// choose the price book and the last reads the client's term. A client without a term counts as 0
// days, so plans for cash alone remain. CampoSemRegistro limits the message to a missing client; a
// blank pvparcod is accepted and goes in as 0.
const TLookup PlanoPagamentoVarejo(
    {.Origem = "pp", .Chave = "ppcod", .Descricoes = {{"ppdes", "Descrição"}},
     .Condicao = "ppcom = 'S' and ppclpcod in (select lpclpclpcod from lpclp where lpclplpcod = "
                 "f_retorna_livro(:1, :2, :3)) and coalesce(pp_pz_medio, 0) <= coalesce((select clipz from cli where "
                 "cliparcod = :4), 0)",
     .ValoresRegistro = {"pvparcod", "pvcliparcod", "pvempparcod", "pvcliparcod"},
     .MensagemSemRegistro = "Informe o cliente.", .CampoSemRegistro = "pvcliparcod",
     .Regra = "planos de venda (\"Comercializa\") cuja coluna de preço é uma coluna do livro de preço do pedido, no "
              "prazo do cliente"});
// Three tests in a row: the type is for sale; if its document is 'BO' the company needs a boleto
// layout above 0 in tbe; and if the company's conf_pvvarejo_tc_disp isn't 0, the client must have
// the type in clitc. A company without a conf row counts as 0 and sets no limit. The "limit 1"
// keeps the subquery to a single value, as the comparison requires. The company is passed twice,
// for :1 and :2.
const TLookup TipoCobrancaVarejo(
    {.Origem = "tc", .Chave = "tccod", .Descricoes = {{"tcdes", "Descrição"}},
     .Condicao = "tccom = 'S' and (coalesce(tctdoc, '') <> 'BO' or coalesce((select tbebolcod from tbe where tbetccod "
                 "= tccod and tbeempparcod = :1 limit 1), 0) > 0) and (coalesce((select conf_pvvarejo_tc_disp from "
                 "conf where confempparcod = :2), 0) = 0 or exists (select 1 from clitc where clitccliparcod = :3 and "
                 "clitctccod = tccod))",
     .ValoresRegistro = {"pvempparcod", "pvempparcod", "pvcliparcod"},
     .MensagemSemRegistro = "Informe o cliente.",
     .Regra = "tipos de cobrança que se vendem: boleto só com a configuração de boleto da empresa, e só os do cliente "
              "quando a empresa limita"});
// A document with more than 11 digits is a CNPJ and may use any operation; one with 11 or fewer
// needs eol_vende_cpf = 'S'. Punctuation is removed before counting. The last test guards an order
// that has items: with :4 = 3 and a current operation of status 'C', only 'C' and 'GC' are
// offered. With :4 = 0 the status may still change freely.
const TLookup OperacaoSaidaVarejo(
    {.Origem = "opnf join eol on eolopnfcod = opnfcod", .Chave = {"opnfcod", "Codigo"},
     .Descricoes = {{"opnfdes || ' - ' || opnfsta", "Descricao"}},
     .Condicao = "eolempparcod = :1 and opnfsit = 'A' and opnfnat = 'S' and opnfsta in ('G','GC','C') and "
                 "(coalesce((select length(regexp_replace(coalesce(parcnpjcpf, ''), '[^0-9]', '', 'g')) from par "
                 "where parcod = :2), 0) > 11 or eol_vende_cpf = 'S') and (opnfsta in ('C','GC') or coalesce(:4, 0) = "
                 "0 or coalesce((select trim(o.opnfsta) from opnf o where o.opnfcod = :3), '') <> 'C')",
     .ValoresRegistro = {"pvempparcod", "pvcliparcod", "pvopnfcod", "pvqtdetitens"},
     .Regra = "operações de saída ativas da empresa; para cliente com C.P.F., só as que vendem para C.P.F."});
// Counts the characters as stored, so a client without a document has length 0 and passes. The
// highlight names the list column by its title, "Bloqueado", so renaming that title would lose the
// red rows. Blocked clients are marked, not removed.
const TLookup ClientePessoaFisica(
    {.Origem = "par join cli on cliparcod = parcod left join mun on muncod = parmuncod", .Chave = "cliparcod",
     .Descricoes = {{"pardes", "Descrição"}}, .Condicao = "length(coalesce(parcnpjcpf, '')) <= 11",
     .Listagem = {{"parcnpjcpf", "CNPJCPF"}, {"parfan", "Fantasia"}, {"mundes", "Municipio"}, {"clibloq", "Bloqueado"}},
     .Destaque = {"Bloqueado", "S"},
     .Regra = "clientes pessoa física (C.P.F., até 11 dígitos)"});
// Starts from clitc, so the list holds the types linked to this client, and a type comes once per
// link. clitcseq shows the position of each link. A client with no link has an empty list, not the
// full one.
const TLookup TipoCobrancaVendaCliente(
    {.Origem = "clitc join tc on clitctccod = tccod", .Chave = "tccod", .Descricoes = {{"tcdes", "Descrição"}},
     .Condicao = "clitccliparcod = :1 and tccom = 'S'", .Listagem = {{"clitcseq", "Seq"}},
     .ValoresRegistro = {"pvcliparcod"}, .MensagemSemRegistro = "Informe o cliente",
     .Regra = "tipos de cobrança do cliente que se vendem (\"Comercializa\")"});
// The coalesce lets operations with a null opnfsit through. No company is tested, unlike in the
// entries that join eol.
const TLookup OperacaoVendaCupom(
    {.Origem = "opnf", .Chave = "opnfcod",
     .Descricoes = {{"cast(opnfdes || ' - ' || cast(opnfsta as varchar(2)) as varchar(254))", "Descrição"}},
     .Condicao = "opnfnat = 'S' and opnftopnfcod in ('VE', 'VV') and coalesce(opnfsit, '') <> 'I'",
     .Regra = "operações de saída de venda (tipos VE e VV) que não estão inativas"});
// A client's special plan: a plan whose price column is one of the columns of the book of the client's locality.
const TLookup PlanoPagamentoLocalidade(
    {.Origem = "pp join lpclp on lpclpclpcod = ppclpcod join loc on loclpcod = lpclplpcod join cli on cliloccod = "
               "loccod",
     .Chave = {"ppcod", "Código"}, .Descricoes = {{"ppdes", "Descrição"}}, .Condicao = "cliparcod = :1",
     .Regra = "planos das colunas do livro de preço da localidade do cliente"});
// The number of days is the second description, so the screen receives it with the name.
const TLookup ColunaLivroPreco({.Origem = "clp", .Chave = {"clpcod", "Código"},
                                .Descricoes = {{"clpdes", "Descrição"}, {"clpqtdedias", "Dias"}}});
// The same rule as TipoCobrancaPagarAberto, with its own titles in lower case; a change of the
// statuses has to be made in both.
const TLookup TipoCobrancaTitulosPagar(
    {.Origem = "tc", .Chave = {"tccod", "codigo"}, .Descricoes = {{"tcdes", "descricao"}},
     .Condicao = "exists (select 1 from doc where doctccod = tccod and doctipo in ('CPF','CPO') and docsta not in "
                 "('BA','RN','EX'))",
     .Regra = "tipos de cobrança de títulos a pagar em aberto"});
// No test of the situation: a representative who has become inactive can still be found as
// guarantor.
const TLookup RepresentanteAvalista({.Origem = "par join rca on rcaparcod = parcod", .Chave = "rcaparcod",
                                     .Descricoes = {{"pardes", "Descrição"}},
                                     .Listagem = {{"parcnpjcpf", "CNPJCPF"}, {"parfan", "Fantasia"}}});
// One table serves three kinds of reason, told apart by tmettme: 'P' here, 'C' in the next entry
// and 'L' in the one after. A code of another kind is refused, though it exists in the table.
const TLookup MotivoExclusaoPedido({.Origem = "tme", .Chave = "tmecod", .Descricoes = {"tmedes"},
                                    .Condicao = "tmettme = 'P'",
     .Regra = "motivos de exclusão de pedido"});
const TLookup MotivoExclusaoCarga({.Origem = "tme", .Chave = "tmecod", .Descricoes = {"tmedes"},
                                   .Condicao = "tmettme = 'C'",
     .Regra = "motivos de exclusão de carregamento"});
const TLookup MotivoExclusaoCaixa({.Origem = "tme", .Chave = "tmecod", .Descricoes = {"tmedes"},
                                   .Condicao = "tmettme = 'L'",
     .Regra = "motivos de exclusão de lançamento de caixa"});
// Shows the trade name parfan, where MotoristaAtivo shows pardes for the same drivers. A driver
// with no parfan is found but reads blank.
const TLookup Motorista({.Origem = "mot join par on motparcod = parcod", .Chave = "parcod", .Descricoes = {"parfan"},
                         .Condicao = "parsit = 'A'",
     .Regra = "motoristas ativos"});
// Plate and capacity are for the list alone; VeiculoPlaca and VeiculoCapacidade return them for a
// typed code.
const TLookup Veiculo({.Origem = "vei", .Chave = "veicod", .Descricoes = {{"veides", "Descricao"}},
                       .Listagem = {{"veiplaca", "Placa"}, {"vei_capacidade", "Capacidade"}}});
// Describes by the trade name. The join with conferente limits the list to that role, and its
// screen is found through the same table.
const TLookup Conferente({.Origem = "conferente join par on conferenteparcod = parcod", .Chave = {"parcod", "Codigo"},
                          .Descricoes = {{"parfan", "Fantasia"}}, .Condicao = "parsit = 'A'",
     .Regra = "conferentes ativos"});
// Depends on the supplier's type alone, so inactive carriers are found, which old documents need.
// The two entries that follow add the active test.
const TLookup Transportadora({.Origem = "forn join par on forparcod = parcod", .Chave = {"forparcod", "cod"},
                              .Descricoes = {{"pardes", "Razao"}}, .Condicao = "fortforcod = 'TR'",
     .Regra = "fornecedores do tipo TR (transportadora)"});
// Returns the trade name; TransportadoraRazao accepts the same carriers and returns pardes.
const TLookup TransportadoraAtiva({.Origem = "forn join par on forparcod = parcod", .Chave = {"parcod", "Codigo"},
                                   .Descricoes = {{"parfan", "Fantasia"}},
                                   .Condicao = "parsit = 'A' and fortforcod = 'TR'",
     .Regra = "transportadoras ativas (fornecedores do tipo TR)"});
// Has the condition of TransportadoraAtiva with the other name as description, so the two must be
// kept alike.
const TLookup TransportadoraRazao({.Origem = "forn join par on forparcod = parcod", .Chave = {"forparcod", "Codigo"},
                                   .Descricoes = {{"pardes", "Descricao"}},
                                   .Condicao = "parsit = 'A' and fortforcod = 'TR'",
     .Regra = "transportadoras ativas (fornecedores do tipo TR)"});
// The fleet registers' lookups.
const TLookup CategoriaFrota({.Origem = "categoriafrota", .Chave = {"categfrotacod", "Codigo"},
                              .Descricoes = {{"categfrotades", "Descrição"}},
                              .Listagem = {{"categfrotacapacidade", "Capacidade"}}});
const TLookup RegiaoFrota({.Origem = "comissaoregiao", .Chave = {"comissregcod", "Codigo"},
                           .Descricoes = {{"comissregdes", "Descrição"}}});
const TLookup Combustivel({.Origem = "combustivel", .Chave = {"comcod", "Codigo"}, .Descricoes = {{"comdes", "Descrição"}}});
const TLookup ServicoPortaria({.Origem = "servicoportaria", .Chave = {"servportcod", "codigo"},
                               .Descricoes = {{"servportdes", "nome"}}, .Listagem = {{"servportvl", "valor"}}});
const TLookup TipoServico({.Origem = "tipo_servico", .Chave = {"tservcod", "Codigo"},
                           .Descricoes = {{"tservdes", "Descrição"}}});
// A load stays in the list until both gate times are filled: with the entry recorded and the exit
// still null it is offered, and with both recorded it is gone. It also needs at least one order
// item with a loaded quantity above 0, so empty loads are left out. The search is by load number,
// position 0.
const TLookup CarregamentoPortaria(
    {.Origem = "car", .Chave = {"carcod", "Carregamento"}, .Descricoes = {{"carnum", "Numero"}},
     .Condicao = "carempparcod = :1 and (carportariaentradahorariolan is null or carportariasaidahorariolan is null) "
                 "and exists (select 1 from pv join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod where "
                 "pvcarcod = carcod and pviqtdeatecar > 0)",
     .Listagem = {{"carcadhorario", "Data"}, {"carsta", "Status"}}, .Valores = ValoresEmpresa, .Busca = 0,
     .Regra = "carregamentos da empresa com itens carregados que não voltaram à portaria"});
// Bound to the session's company, so a code created by another company is not found here.
const TLookup OcorrenciaPortaria({.Origem = "portariaocorr", .Chave = {"portocorrcod", "Codigo"},
                                  .Descricoes = {{"portocorrdes", "Descrição"}},
                                  .Condicao = "portocorrempparcod = :1", .Valores = ValoresEmpresa, .Busca = 0,
     .Regra = "ocorrências de portaria da empresa"});
// Drivers of any situation, for records that already name one.
const TLookup MotoristaVeiculo({.Origem = "mot join par on motparcod = parcod", .Chave = {"motparcod", "Codigo"},
                         .Descricoes = {{"pardes", "Motorista"}}});
// The rows of Motorista, described by pardes and with motparcod as key; the join makes that key
// equal to parcod.
const TLookup MotoristaAtivo({.Origem = "mot join par on motparcod = parcod", .Chave = {"motparcod", "cod"},
                              .Descricoes = {{"pardes", "Razao"}}, .Condicao = "parsit = 'A'",
     .Regra = "motoristas ativos"});
// Stricter than TipoCobrancaBoleto: the type must also be for sale and have a boleto layout above
// 0 for the session's company. A type configured in another company alone is refused.
const TLookup CobrancaBoleto(
    {.Origem = "tc", .Chave = "tccod", .Descricoes = {{"tcdes", "Boleto"}},
     .Condicao = "tctdoc = 'BO' and tccom = 'S' and exists (select 1 from tbe where tbetccod = tccod and "
                 "tbeempparcod = :1 and tbebolcod > 0)",
     .Valores = ValoresEmpresa,
     .Regra = "tipos de cobrança de boleto que se vendem e têm layout de boleto na empresa"});
// Just the document kind 'BO', whether or not a layout is set up for it, which suits filters and
// stored codes.
const TLookup TipoCobrancaBoleto({.Origem = "tc", .Chave = "tccod", .Descricoes = {{"tcdes", "Descrição"}},
                                  .Condicao = "tctdoc = 'BO'",
     .Regra = "tipos de cobrança de boleto (documento BO)"});
// Tests the document kind 'NP' and not the sale flag, so types withdrawn from sale are still
// listed.
const TLookup TipoCobrancaPromissoria({.Origem = "tc", .Chave = {"tccod", "codigo"}, .Descricoes = {{"tcdes", "descricao"}},
                                       .Condicao = "tctdoc = 'NP'",
     .Regra = "tipos de cobrança de promissória (documento NP)"});
// The descriptions are computed from other tables: the latest 'MT' entry in cars as the date, then
// the sum and the count of the orders with a loaded value above 0. A load with no such order shows
// 0, thanks to the coalesce, while one without 'MT' has a blank date. The condition looks at two
// things: cars must hold 'FT' from some moment, and the present carsta must not be one of the five
// excluded.
const TLookup CarregamentoFaturadoBoleto(
    {.Origem = "car", .Chave = {"carcod", "Carregamento"},
     .Descricoes = {{"to_char((select max(carsdhi) from cars where carscarsta = 'MT' and carscarcod = carcod and "
                     "carscarempparcod = carempparcod), 'DD/MM/YYYY')", "Data"},
                    {"coalesce((select sum(pvvtatecar) from pv where pvcarcod = carcod and pvempparcod = carempparcod and "
                     "pvvtatecar > 0), 0)", "Valor"},
                    {"carsta", "Status"},
                    {"(select count(pvcod) from pv where pvcarcod = carcod and pvempparcod = carempparcod and "
                     "pvvtatecar > 0)", "Qtde"}},
     .Condicao = "carempparcod = :1 and carsta not in ('EX','AT','ET','AE','EF') and exists (select 1 from cars where "
                 "carscarcod = carcod and carscarempparcod = carempparcod and carscarsta = 'FT')",
     .Valores = ValoresEmpresa, .Busca = 0,
     .Regra = "carregamentos faturados da empresa, nem excluídos nem expedidos"});
// Has no test of company. An operation whose opnfsit is null fails the comparison and is left out.
const TLookup OperacaoSaidaAtiva({.Origem = "opnf", .Chave = "opnfcod",
                                  .Descricoes = {{"opnfdes || ' - ' || opnfsta", "Descrição"}},
                                  .Condicao = "opnfnat = 'S' and opnfsit <> 'I'",
     .Regra = "operações de saída que não estão inativas"});
// Statuses are searched for with their quotes, chr(39) being the apostrophe. With :3 holding
// 'G','GC', an operation of status C looks for 'C' in quotes and is not found, although the letter
// C occurs inside GC. The type list in :4 works the other way round: being found there excludes
// the operation. An operation with a null status is left out.
const TLookup OperacaoSaidaCliente(
    {.Origem = "opnf join eol on eolopnfcod = opnfcod", .Chave = {"opnfcod", "Codigo"},
     .Descricoes = {{"opnfdes || ' - ' || opnfsta", "Descricao"}},
     .Condicao = "eolempparcod = :1 and opnfsit = 'A' and opnfnat = 'S' and (eol_vende_cpf = 'S' or "
                 "length(regexp_replace(coalesce((select parcnpjcpf from par where parcod = :2), ''), '[^0-9]', '', "
                 "'g')) > 11) and strpos(coalesce(nullif(cast(:3 as varchar), '0'), chr(39) || trim(opnfsta) || "
                 "chr(39)), chr(39) || trim(opnfsta) || chr(39)) > 0 and strpos(coalesce(nullif(cast(:4 as varchar), "
                 "'0'), ''), chr(39) || trim(opnftopnfcod) || chr(39)) = 0",
     // :3, the statuses the order may switch to (ObterFiltroStatusOperacao), and :4, the operation types left out
     // (" ('DF','TF') "), are the screen's: a record alone gives 0 (every status, no type left out).
     .ValoresRegistro = {"pvempparcod", "pvcliparcod", "", ""},
     .Regra = "operações de saída ativas da empresa que vendem ao cliente (para C.P.F., só as que vendem para "
              "C.P.F.)"});
// Outgoing, not inactive, of the sales kinds (or 302); a user who is a sales rep (:1) takes 213 and 223 only.
const TLookup OperacaoApoio(
    {.Origem = "opnf", .Chave = "opnfcod", .Descricoes = {{"opnfdes || ' - ' || opnfsta", "Descrição"}},
     .Condicao = "opnfnat = 'S' and coalesce(opnfsit, '') <> 'I' and (opnftopnfcod in ('BO', 'VE', 'SR', 'OU') or "
                 "opnfcod = 302) and (not exists (select 1 from rca where rcaparcod = :1) or opnfcod in (213, 223))",
     .Valores = ValoresUsuario,
     .Regra = "operações de saída dos tipos BO, VE, SR e OU que não estão inativas"});
// Leaves out the status 'C'. A null opnfsta or opnfsit also fails its comparison, so such
// operations are not offered.
const TLookup OperacaoVenda({.Origem = "opnf", .Chave = "opnfcod", .Descricoes = {{"opnfdes || ' - ' || opnfsta", "Descrição"}},
                             .Condicao = "opnfnat = 'S' and opnftopnfcod in ('VE', 'VV') and opnfsta <> 'C' and "
                                         "opnfsit <> 'I'",
     .Regra = "operações de venda (tipos VE e VV) que não são só contábeis nem estão inativas"});
// OperacaoEntradaPedido has the same list without 'EF' and 'RM'. The type has to be added to both
// when it applies to orders as well.
const TLookup OperacaoEntrada(
    {.Origem = "opnf", .Chave = "opnfcod", .Descricoes = {{"opnfdes || ' - ' || opnfsta", "Descrição"}},
     .Condicao = "opnfsit = 'A' and opnfnat = 'E' and opnftopnfcod in ('AI','CO','BO','DC','AJ','CI','MP','SR','DO',"
                 "'AT','BE','TR','AR','PA','EF','IN','DV','TF','RM')",
     .Regra = "operações de entrada ativas dos tipos de entrada de mercadoria"});
// Nature alone is tested, so inactive operations are found too. The cast limits the description to
// 200 characters.
const TLookup OperacaoNaturezaEntrada({.Origem = "opnf", .Chave = "opnfcod",
                                      .Descricoes = {{"cast(opnfdes as varchar(200))", "Descrição"}},
                                      .Condicao = "opnfnat = 'E'",
     .Regra = "operações de entrada"});
// Compared with OperacaoEntrada, the types 'EF' and 'RM' are not accepted, so an operation valid
// on an entry may be refused on an order.
const TLookup OperacaoEntradaPedido(
    {.Origem = "opnf", .Chave = "opnfcod", .Descricoes = {{"opnfdes || ' - ' || opnfsta", "Descrição"}},
     .Condicao = "opnfsit = 'A' and opnfnat = 'E' and opnftopnfcod in ('AI','CO','BO','DC','AJ','CI','MP','SR','DO',"
                 "'AT','BE','TR','AR','PA','IN','DV','TF')",
     .Regra = "operações de entrada ativas dos tipos de entrada por pedido"});


// The entry operations a purchase order may take.
const TLookup OperacaoPedidoCompra(
    {.Origem = "opnf", .Chave = "opnfcod", .Descricoes = {{"opnfdes", "Descrição"}},
     .Condicao = "opnfnat = 'E' and coalesce(opnfsit, '') <> 'I' and opnftopnfcod in ('CO','BO','CI','MP','IN')",
     .Regra = "operações de entrada de compra (tipos CO, BO, CI, MP e IN) que não estão inativas"});
// The nature is not tested: an operation of one of these three types passes whether it is incoming
// or outgoing. One with a null opnfsit does not.
const TLookup OperacaoDespesaEntrada(
    {.Origem = "opnf", .Chave = "opnfcod", .Descricoes = {{"opnfdes || ' - ' || opnfsta", "Descrição"}},
     .Condicao = "opnfsit <> 'I' and opnftopnfcod in ('SE','CT','ST')",
     .Regra = "operações de serviço e frete (tipos SE, CT e ST) que não estão inativas"});
// The status is cast to two characters before it joins the name, and the whole to 254. If opnfsta
// is null the description is null too, as there is no coalesce.
const TLookup OperacaoImportacao(
    {.Origem = "opnf", .Chave = "opnfcod",
     .Descricoes = {{"cast(opnfdes||' '||'-'||' '||cast(opnfsta as varchar(2)) as varchar(254))", "Descrição"}},
     .Condicao = "opnfsit = 'A' and opnfnat = 'E' and opnftopnfcod in ('IM')",
     .Regra = "operações de entrada ativas do tipo IM (importação)"});
// Differs from OperacaoImportacao in the situation test: here anything but 'I' is accepted, there
// 'A' alone.
const TLookup OperacaoProdutor(
    {.Origem = "opnf", .Chave = "opnfcod",
     .Descricoes = {{"cast(opnfdes||' '||'-'||' '||cast(opnfsta as varchar(2)) as varchar(254))", "Descrição"}},
     .Condicao = "opnfnat = 'E' and opnftopnfcod in ('CP') and opnfsit <> 'I'",
     .Regra = "operações de entrada do tipo CP (produtor) que não estão inativas"});
// The three tests must all hold; OperacaoDespesaEntrada also takes type 'SE', but without looking
// at the nature.
const TLookup OperacaoServicoEntrada(
    {.Origem = "opnf", .Chave = "opnfcod",
     .Descricoes = {{"cast(opnfdes || ' - ' || cast(opnfsta as varchar(2)) as varchar(254))", "Descrição"}},
     .Condicao = "opnftopnfcod = 'SE' and opnfnat = 'E' and opnfsit = 'A'",
     .Regra = "operações de entrada ativas do tipo SE (serviço)"});
// The complement screen's operations: the nature (:1, 'S' outgoing or 'E' incoming) is the screen's mode.
const TLookup OperacaoTransferenciaPar(
    {.Origem = "opnf", .Chave = {"opnfcod", "Codigo"},
     .Descricoes = {{"cast(opnfdes || ' - ' || cast(opnfsta as varchar(2)) as varchar(254))", "Descricao"}},
     .Condicao = "opnfsit = 'A' and opnfnat = 'S' and opnftopnfcod = 'TF' and opnfcod in (select unnest(array["
                 "tribtransfprincopnfcod, tribtransfalternopnfcod, tribtransfalter2nopnfcod]) from tribtransf where "
                 "tribtransforigempparcod = :1 and tribtransfdestempparcod = :2)",
     .ValoresRegistro = {"nfempparcod", "nfparcod"},
     .MensagemSemRegistro = "Selecione a Empresa Destino.",
     .Regra = "operações de transferência (tipo TF) da tributação entre as duas empresas"});
// Offers the transfer operations that the origin company has in eol, whatever the destination.
// OperacaoTransferenciaPar is narrower and reads the operations set for a pair of companies. The
// "in" keeps one row per operation.
const TLookup OperacaoTransferenciaOrigem(
    {.Origem = "opnf", .Chave = {"opnfcod", "Código"}, .Descricoes = {{"opnfdes", "Descrição"}},
     .Condicao = "opnfsit = 'A' and opnfnat = 'S' and opnftopnfcod = 'TF' and opnfcod in (select eolopnfcod from eol "
                 "where eolempparcod = :1)",
     .Busca = 0,
     .Regra = "operações de transferência (tipo TF) ativas da empresa de origem"});
// The nature is passed by the screen as text, so one entry serves incoming and outgoing
// complements. A typed code of the other nature is refused.
const TLookup OperacaoComplemento(
    {.Origem = "opnf", .Chave = "opnfcod",
     .Descricoes = {{"cast(opnfdes || ' - ' || cast(opnfsta as varchar(2)) as varchar(254))", "Descrição"}},
     .Condicao = "opnfnat = cast(:1 as varchar) and opnftopnfcod in ('IC') and opnfsit <> 'I'",
     .Regra = "operações de complemento (tipo IC) da natureza da nota, que não estão inativas"});
// The price is a list column: it shows while choosing, but a typed code returns the description
// alone.
const TLookup ServicoItem({.Origem = "proserv", .Chave = "proservcod",
                           .Descricoes = {{"cast(proservdes as varchar(100))", "Descrição"}},
                           .Listagem = {{"proservvl", "Valor"}}});
const TLookup GrupoTributacaoEntrada({.Origem = "gtentr", .Chave = "gtentrcod", .Descricoes = {"gtentr_des"}});
// Both natures together; the next two entries split them by cfopnat.
const TLookup CFOP({.Origem = "cfop", .Chave = "cfopcod", .Descricoes = {"cfopdes"}});
// A code of nature 'E' is refused even when typed in full.
const TLookup CFOPSaida({.Origem = "cfop", .Chave = "cfopcod", .Descricoes = {"cfopdes"}, .Condicao = "cfopnat = 'S'",
     .Regra = "C.F.O.P. de saída"});
// The counterpart of CFOPSaida. It doesn't look at the origin, which CFOPEntradaFornecedor and
// CFOPEntradaOrigem do.
const TLookup CFOPEntrada({.Origem = "cfop", .Chave = "cfopcod", .Descricoes = {"cfopdes"}, .Condicao = "cfopnat = 'E'",
     .Regra = "C.F.O.P. de entrada"});
// The entry CFOPs of an invoice's supplier (:1) and company (:2): those of the supplier's origin (f_origem_cfop: the
// same state, another state, abroad), listed and searched by code; none before the invoice names its supplier.
const TLookup CFOPEntradaServico(
    {.Origem = "cfop", .Chave = {"cfopcod", "Código"}, .Descricoes = {{"cast(cfopdes as varchar(200))", "Descrição"}},
     .Condicao = "cfopnat = 'E' and cfoporig = f_origem_cfop(cast(:1 as integer), cast(:2 as integer))", .Busca = 0,
     .ValoresRegistro = {"servcliparcod", "servempparcod"},
     .Regra = "C.F.O.P. de entrada da origem do prestador"});
// The supplier goes first and the company second, the reverse of most entries here, because that
// is the order f_origem_cfop receives them in. CampoFaltando checks both fields, in that order,
// and gives the supplier's message.
const TLookup CFOPEntradaFornecedor(
    {.Origem = "cfop", .Chave = {"cfopcod", "Código"}, .Descricoes = {{"cast(cfopdes as varchar(200))", "Descrição"}},
     .Condicao = "cfopnat = 'E' and cfoporig = f_origem_cfop(cast(:1 as integer), cast(:2 as integer))", .Busca = 0,
     .ValoresRegistro = {"nfparcod", "nfempparcod"},
     .MensagemSemRegistro = "Informe o fornecedor desta nota fiscal.",
     .Regra = "C.F.O.P. de entrada da origem do fornecedor"});
// The exit CFOPs of an invoice's origin (:1, f_origem_cfop of its party and company), listed and searched by code.
const TLookup CFOPSaidaOrigem(
    {.Origem = "cfop", .Chave = {"cfopcod", "Código"}, .Descricoes = {{"cast(cfopdes as varchar(200))", "Descrição"}},
     .Condicao = "cfopnat = 'S' and cfoporig = cast(:1 as varchar)", .Busca = 0,
     .Regra = "C.F.O.P. de saída da origem escolhida"});
// The entry CFOPs of one origin letter (:1: 'E' the same state, 'I' another, 'F' abroad), listed by code.
const TLookup CFOPEntradaOrigem(
    {.Origem = "cfop", .Chave = {"cfopcod", "Código"}, .Descricoes = {{"cast(cfopdes as varchar(200))", "Descrição"}},
     .Condicao = "cfopnat = 'E' and cfoporig = cast(:1 as varchar)", .Busca = 0,
     .Regra = "C.F.O.P. de entrada da origem escolhida"});
// The code is text, so a code with a leading zero is compared as it stands. It isn't tied to a tax
// regime, unlike the two entries that follow.
const TLookup CSTPisCofins({.Origem = "cstpiscofins", .Chave = "cstpiscofins_cod",
                            .Descricoes = {"cstpiscofins_descricao"}, .CodigoTexto = true});
// The regime of the session's company links the codes to it through emp. Nature 'A' is accepted
// here and in CSTPisCofinsEntrada, so a code marked so appears in both lists.
const TLookup CSTPisCofinsSaida(
    {.Origem = "cstpiscofins join regtrib on regtribcod = cstpiscofins_regtribcod join emp on empregtribcod = regtribcod",
     .Chave = {"cstpiscofins_cod", "CST"}, .Descricoes = {{"cstpiscofins_descricao", "DESCRICAO"}},
     .Condicao = "empparcod = :1 and cstpiscofins_nat in ('S','A')", .Valores = ValoresEmpresa, .CodigoTexto = true,
     .Regra = "situações de PIS/COFINS de saída do regime tributário da empresa"});
// Must keep the joins of CSTPisCofinsSaida; the nature, 'E' in place of 'S', is what sets the two
// apart.
const TLookup CSTPisCofinsEntrada(
    {.Origem = "cstpiscofins join regtrib on regtribcod = cstpiscofins_regtribcod join emp on empregtribcod = regtribcod",
     .Chave = {"cstpiscofins_cod", "CST"}, .Descricoes = {{"cstpiscofins_descricao", "DESCRICAO"}},
     .Condicao = "empparcod = :1 and cstpiscofins_nat in ('E','A')", .Valores = ValoresEmpresa, .CodigoTexto = true,
     .Regra = "situações de PIS/COFINS de entrada do regime tributário da empresa"});
// Text code, with the origin as a list column.
const TLookup CSTICMS({.Origem = "cst", .Chave = {"cstcod", "CST"}, .Descricoes = {{"csttributacao", "DESCRICAO"}},
                       .Listagem = {{"cstorigem", "ORIGEM"}}, .CodigoTexto = true});
// Unlike the CST entries this one isn't marked as text, so Ligar leaves the numeric filter on.
const TLookup CSOSN({.Origem = "csosn", .Chave = {"csosncod", "csosn"}, .Descricoes = {{"csosndes", "Descricao"}}});
const TLookup CSTIPI({.Origem = "cst_ipi", .Chave = "cst_ipicod", .Descricoes = {"cst_ipides"}, .CodigoTexto = true});
// The text code is turned into a number to compare it: "50" belongs here and "49" to
// CSTIPIEntrada. A code that isn't made of digits would make the statement fail, for both entries.
const TLookup CSTIPISaida({.Origem = "cst_ipi", .Chave = {"cst_ipicod", "CST"}, .Descricoes = {{"cst_ipides", "DESCRICAO"}},
                           .Condicao = "cast(cst_ipicod as integer) >= 50", .CodigoTexto = true,
     .Regra = "situações de IPI de saída (50 em diante)"});
// Together with CSTIPISaida it divides the codes at 50 with no overlap, so the limit has to be
// changed in both.
const TLookup CSTIPIEntrada({.Origem = "cst_ipi", .Chave = {"cst_ipicod", "CST"},
                             .Descricoes = {{"cst_ipides", "DESCRICAO"}}, .Condicao = "cast(cst_ipicod as integer) < 50",
                             .CodigoTexto = true,
     .Regra = "situações de IPI de entrada (abaixo de 50)"});
const TLookup Marca({.Origem = "marcas", .Chave = "marcascod", .Descricoes = {{"marcasdes", "Descricao"}}});
const TLookup Familia({.Origem = "fam", .Chave = "famcod", .Descricoes = {"famdes"}});
// Leaves out families that no product uses, which would give an empty report; Familia has them
// all.
const TLookup FamiliaComProduto({.Origem = "fam", .Chave = "famcod", .Descricoes = {"famdes"},
                                 .Condicao = "exists (select 1 from pro where profamcod = famcod)",
     .Regra = "famílias com algum produto"});
// The unit's code is text, as the CodigoTexto mark says, so letters can be typed.
const TLookup Unidade({.Origem = "unidade", .Chave = "uncod", .Descricoes = {{"undes", "descricao"}}, .CodigoTexto = true});
const TLookup DepartamentoProduto({.Origem = "depp", .Chave = {"deppcod", "Codigo"}, .Descricoes = {{"deppdes", "Descrição"}}});
// The department is returned as the second description. The join is an inner one, so a section
// without a valid department isn't found.
const TLookup SecaoDepartamento({.Origem = "secp join depp on deppcod = secpdeppcod", .Chave = {"secpcod", "Codigo"},
                                 .Descricoes = {{"secpdes", "Descricao"}, {"deppdes", "Departamento"}}});
// The boxes must be given as category, department and section, which is not the order of the
// hierarchy in the FROM. A break at any level, say a section without a department, hides the
// category.
const TLookup CategoriaHierarquia({.Origem = "cat join secp on catsecpcod = secpcod join depp on secpdeppcod = deppcod",
                                   .Chave = {"catcod", "Codigo"},
                                   .Descricoes = {{"catdes", "Descricao"}, {"deppdes", "Departamento"},
                                                  {"secpdes", "Secao"}}});
const TLookup SubCategoria({.Origem = "scat", .Chave = {"scatcod", "Codigo"}, .Descricoes = {{"scatdes", "Descricao"}}});
// Any product, whatever its packaging or stock; the entries that need one of them join uve or est.
const TLookup Produto({.Origem = "pro", .Chave = {"procod", "Código"}, .Descricoes = {{"prodes", "Descrição"}}});
// The inner join refuses a product without a packaging of type 'P', which Produto would accept.
const TLookup ProdutoEmbalagemPrincipal({.Origem = "pro join uve on uveprocod = procod and uvetipo = 'P'",
                                         .Chave = {"procod", "Código"}, .Descricoes = {{"prodes", "Descrição"}},
                                         .Listagem = {{"uvedes", "embalagem"}}});
const TLookup Aplicacao({.Origem = "app", .Chave = "appcod", .Descricoes = {"appdes"}});
const TLookup ComissaoProduto({.Origem = "ce", .Chave = "cecod", .Descricoes = {"cedes"}});
// The screen must pass the product to leave out, since no function or record field supplies it.
const TLookup OutroProduto({.Origem = "pro", .Chave = {"procod", "Codigo"}, .Descricoes = {{"prodes", "Descrição"}},
                            .Condicao = "procod <> :1",
     .Regra = "os outros produtos (não o próprio)"});
// Text code, so the number is compared digit by digit, leading zeros included.
const TLookup NCM({.Origem = "ncm", .Chave = "ncmnum", .Descricoes = {{"ncmdes", "Descrição"}}, .CodigoTexto = true});
// Narrowed to the codes that products use. The subquery compares proncm with ncmnum as stored, so
// the two must be written in the same form to match.
const TLookup NCMDeProduto({.Origem = "ncm", .Chave = "ncmnum", .Descricoes = {{"ncmdes", "Descrição"}},
                            .Condicao = "exists (select 1 from pro where proncm = ncmnum)", .CodigoTexto = true,
     .Regra = "N.C.M. de algum produto"});
const TLookup Cest({.Origem = "cest", .Chave = {"cestnum", "CEST"}, .Descricoes = {{"cestdes", "Descricao"}},
                    .CodigoTexto = true});
// Not marked as text, so the box takes numbers; the type is shown in the list for information.
const TLookup CCSA({.Origem = "ccsa", .Chave = {"ccsacod", "CST"}, .Descricoes = {{"ccsades", "Descrição"}},
                    .Listagem = {{"ccsatipo", "Tipo"}}});
// Its rows have no screen in the register list, and its code is text.
const TLookup Genero({.Origem = "genero", .Chave = "gencod", .Descricoes = {{"gendes", "Descricao"}}, .CodigoTexto = true});
// A supplier counts when some fpe row names it, in any company. The FROM is par alone, so Cadastro
// gives the suppliers' screen for the empty message.
const TLookup FornecedorDeProduto({.Origem = "par", .Chave = "parcod",
                                   .Descricoes = {{"pardes", "fornecedor"}, {"parfan", "Fantasia"}},
                                   .Condicao = "exists (select 1 from fpe where fpeforparcod = parcod)",
     .Cadastro = "formforn", .Regra = "fornecedores de algum produto"});
// Every supplier, inactive ones included. The join with forn gives the role and also leads to the
// right screen.
const TLookup Fornecedor({.Origem = "par join forn on forparcod = parcod", .Chave = "parcod",
                          .Descricoes = {{"pardes", "Descrição"}, {"parfan", "Fantasia"}},
                          .Listagem = {{"parcnpjcpf", "CNPJ"}}});
// Suppliers with entry invoices of the logged company waiting for release (the entry update screen's filter).
const TLookup FornecedorEntradaPendente(
    {.Origem = "par join forn on forparcod = parcod", .Chave = "parcod", .Descricoes = {{"pardes", "Descrição"}},
     .Condicao = "exists (select 1 from nf join opnf on opnfcod = nfopnfcod where nfparcod = parcod and "
                 "nfempparcod = :1 and nfsta = 'NA' and opnfnat = 'E')",
     .Valores = ValoresEmpresa,
     .Regra = "fornecedores com entradas da empresa esperando atualização"});
// The active version of Supervisor. Here par comes first in the FROM, so the screen is found
// through the role joined to it.
const TLookup SupervisorAtivo({.Origem = "par join supervisor on supparcod = parcod", .Chave = "parcod",
                               .Descricoes = {"pardes"}, .Condicao = "parsit = 'A'",
     .Regra = "supervisores ativos"});
const TLookup Praca({.Origem = "prac", .Chave = "praccod", .Descricoes = {"pracdes"}});
// The first description puts the word REGIONAL before the name, so each row would start alike;
// Busca 2 searches on the plain name instead. The region being edited is exempt from the second
// test, so its present head stays valid. On a new region regcod gives 0 and whoever already heads
// one is refused.
const TLookup SupervisorRegional(
    {.Origem = "par", .Chave = "parcod",
     .Descricoes = {{"cast(('REGIONAL'||' '||pardes) as varchar(254))", "Regional"}, {"pardes", "Descrição"}},
     .Condicao = "exists (select 1 from fun join func on funccod = funfunccod where funparcod = parcod and "
                 "funcsigla = 'SP') and not exists (select 1 from reg where regfunparcod = parcod and regcod <> :1)",
     .Listagem = {{"parcnpjcpf", "CPF"}},
     .Busca = 2,
     .ValoresRegistro = {"regcod"},
     .Cadastro = "formfun", .Regra = "funcionários supervisores (função SP) que não chefiam outra regional"});
// The municipality is left joined, so an address without one is still offered. The client is part
// of the condition: an address code of another client is refused.
const TLookup EnderecoEntregaCliente(
    {.Origem = "cliend left join mun on muncod = cliendmuncod", .Chave = {"cliendcod", "Código"},
     .Descricoes = {{"cliendrua", "Rua"}}, .Condicao = "cliendtipo = 'E' and cliendcliparcod = :1",
     .Listagem = {{"cliendbai", "Bairro"}, {"mundes", "Município"}, {"munufsigla", "UF"}},
     .ValoresRegistro = {"pvcliparcod"},
     .Regra = "endereços de entrega do cliente"});
// The plan's average term must lie between the type's two limits, both included: an average of 30
// fits a type from 0 to 30. Without a plan the subquery gives null, the comparison fails and no
// type is listed.
const TLookup TipoCobrancaCliente(
    {.Origem = "tc join clitc on clitctccod = tccod", .Chave = {"tccod", "Código"}, .Descricoes = {{"tcdes", "Descrição"}},
     .Condicao = "tccom = 'S' and clitccliparcod = :1 and (select plpgpzmedio from plpg where plpgcod = :2) between "
                 "tcpzmediomin and tcpzmediomax",
     .ValoresRegistro = {"pvcliparcod", "pvplpgcod"},
     .Regra = "tipos de cobrança do cliente que se vendem, no prazo do plano"});
// General plans need to be available, not of type 'E' and within the client's term. A null term is
// replaced by the plan's own average, which then compares with itself and sets no limit. Plans
// linked to the client in cliplpg pass without any of these tests. The client is therefore passed
// twice, once for each half.
const TLookup PlanoPagamentoPedido(
    {.Origem = "plpg", .Chave = {"plpgcod", "Código"}, .Descricoes = {{"plpgdes", "Descrição"}},
     .Condicao = "(plpgdisp = 'S' and coalesce(plpgtipo, '') <> 'E' and plpgpzmedio <= coalesce((select clipz from cli "
                 "where cliparcod = :1), plpgpzmedio)) or exists (select 1 from cliplpg where cliplpgcliparcod = :2 and "
                 "cliplpgplpgcod = plpgcod)",
     .Listagem = {{"plpgpzmedio", "PrazoMedio"}},
     .ValoresRegistro = {"pvcliparcod", "pvcliparcod"},
     .Regra = "planos disponíveis no prazo do cliente e os planos especiais do cliente"});
// The representative fills all three markers. With 0, meaning none on the order, all active
// clients are listed. With 7, a client passes if 7 is its own representative or is linked to it in
// clirca. The municipality is that of climuncodent, to go with the district and street columns
// beside it.
const TLookup ClienteRepresentante(
    {.Origem = "par join cli on cliparcod = parcod left join mun on muncod = climuncodent", .Chave = "cliparcod",
     .Descricoes = {{"pardes", "Descrição"}},
     .Condicao = "parsit = 'A' and (:1 = 0 or clircaparcod = :2 or exists (select 1 from clirca where clircacliparcod = "
                 "cliparcod and clircarcaparcod = :3))",
     .Listagem = {{"parfan", "Fantasia"}, {"parcnpjcpf", "CNPJCPF"}, {"mundes", "Municipio"}, {"clibaient", "Bairro"},
                  {"cliruaent", "Rua"}, {"parfone", "Fone"}, {"parcel", "Celular"}, {"clibloq", "Bloqueado"}},
     .ValoresRegistro = {"pvrcaparcod", "pvrcaparcod", "pvrcaparcod"}, .Destaque = {"Bloqueado", "S"},
     .Regra = "clientes ativos do representante (os seus e os de que é alternativo)"});

namespace {

// The seller list of an order's client, empty: where the client's seller is given and where sellers are registered.
QString VendedorClienteVazia()
{
    // Built when the list is made, not with the catalogue, because OndeInformar is asked for two
    // places: the client's field and the sellers' screen.
    return QStringLiteral("Listagem vazia! Nenhum vendedor ativo atende este cliente: informe o vendedor do cliente em ")
           + OndeInformar(QStringLiteral("formcli"), QStringLiteral("campo \"Vendedor\""))
           + QStringLiteral(" (os vendedores são cadastrados em ") + OndeInformar(QStringLiteral("formrca"))
           + QStringLiteral(").");
}

} // namespace

// With client 50, whose main seller is 7, seller 7 reads PRINCIPAL and those found through clirca
// read ALTERNATIVO. With 0 every active seller is listed and the link is blank. The marker :1 is
// also used inside a list column, so the values are needed for the columns as well as for the
// condition. MensagemVazia takes precedence over any rule text in Listagem.
const TLookup VendedorCliente(
    {.Origem = "rca join par on rcaparcod = parcod", .Chave = "parcod", .Descricoes = {"pardes"},
     .Condicao = "parsit = 'A' and (:1 = 0 or rcaparcod = (select clircaparcod from cli where cliparcod = :2) or exists "
                 "(select 1 from clirca where clircacliparcod = :3 and clircarcaparcod = rcaparcod))",
     .Listagem = {{"parcnpjcpf", "CPF"},
                  {"case when :1 = 0 then '' when rcaparcod = (select clircaparcod from cli where cliparcod = :1) then "
                   "'PRINCIPAL' else 'ALTERNATIVO' end", "Vinculo"}},
     .ValoresRegistro = {"pvcliparcod", "pvcliparcod", "pvcliparcod"}, .MensagemVazia = VendedorClienteVazia});
// Number 1234 with series 1 reads "1234 - 1", and without a series "1234 - ", since the coalesce
// keeps a null from blanking it all. The key is nfcod, not the number the user sees.
const TLookup NotaFiscalCliente(
    {.Origem = "nf", .Chave = {"nfcod", "Código"},
     .Descricoes = {{"cast(nfnum || ' - ' || coalesce(nfserie, '') as varchar(40))", "Nota"}},
     .Condicao = "nfsta = 'FT' and nfparcod = :1", .ValoresRegistro = {"pvcliparcod"},
     .Regra = "notas faturadas do cliente"});
// The active test is part of the join with par; as that is an inner join, it removes inactive
// companies just as a condition would. The link table holds the user in usuempfunparcod, and the
// user of the session fills it.
const TLookup EmpresaUsuario(
    {.Origem = "emp join par on empparcod = parcod and parsit = 'A' join usuemp on empparcod = usuempempparcod",
     .Chave = "parcod", .Descricoes = {{"pardes", "Descrição"}},
     .Condicao = "usuempfunparcod = :1", .Listagem = {{"parcnpjcpf", "CNPJ"}, {"parfan", "Fantasia"}},
     .Valores = [] { return QVariantList{Sessao().Usuario}; },
     .Regra = "empresas ativas do usuário"});
// The coalesce matters for operations without a status: a null there would blank the whole
// description. No filter, so it serves to show stored codes.
const TLookup OperacaoFiscal({.Origem = "opnf", .Chave = "opnfcod",
                              .Descricoes = {{"cast(opnfdes || ' - ' || coalesce(opnfsta, '') as varchar(254))",
                                              "Descrição"}}});
// Differs from OperacaoFiscal by the situation, and accepts a null one as not inactive.
const TLookup OperacaoFiscalAtiva({.Origem = "opnf", .Chave = "opnfcod",
                                   .Descricoes = {{"cast(opnfdes||' '||'-'||' '||coalesce(opnfsta, '') as varchar(254))",
                                                   "Descrição"}},
                                   .Condicao = "coalesce(opnfsit, '') <> 'I'",
     .Regra = "operações que não estão inativas"});
// Matches the invoice by nfpvcarcod, whereas CarregamentoNota uses nfcarcod, so the two lists may
// differ. The driver is read from carparcod through a left join and may be blank.
const TLookup CarregamentoComNota({.Origem = "car left join par on carparcod = parcod",
                                   .Chave = {"carcod", "Carregamento"}, .Descricoes = {{"pardes", "Motorista"}},
                                   .Condicao = "exists (select 1 from nf where nfpvcarcod = carcod)", .Busca = 0,
     .Regra = "carregamentos com alguma nota"});
// Goes from the invoice to its receivable and to the instalments, joined by code and company
// together, and asks for one still in status 'A'. A load leaves the list when its last instalment
// is closed. Load 0 is excluded, because a 0 in nfpvcarcod would otherwise match it.
const TLookup CarregamentoEmAberto(
    {.Origem = "car left join par on carparcod = parcod", .Chave = {"carcod", "Carregamento"},
     .Descricoes = {{"pardes", "Parceiro"}},
     .Condicao = "carcod > 0 and exists (select 1 from nf join cpr on cprnfcod = nfcod join cprpg on cprpgcprcod = "
                 "cprcod and cprpgcprempparcod = cprempparcod and cprpgsta = 'A' where nfpvcarcod = carcod)",
     .Busca = 0,
     .Regra = "carregamentos com parcela a receber em aberto"});
// Text code: the other entries compare opnftopnfcod with two letters such as 'VE'.
const TLookup TipoOperacaoFiscal({.Origem = "topnf", .Chave = {"topnfcod", "Codigo"},
                                  .Descricoes = {{"topnfdes", "Descrição"}}, .CodigoTexto = true});
// The flag conta_showtela_opnf decides which accounts appear on this screen; other screens have
// flags of their own, so an account may be on one and not on another.
const TLookup ContaOperacaoFiscal({.Origem = "conta left join grupo_conta on conta_gc_id = gc_id",
                                   .Chave = {"conta_id", "Código"}, .Descricoes = {{"conta_descricao", "Descrição"}},
                                   .Condicao = "conta_showtela_opnf = 'S' and conta_status <> 'I'",
                                   .Listagem = {{"conta_codigo", "Conta"}, {"gc_descricao", "Grupo"}, {"gc_codigo", "Cód. Grupo"}},
     .Regra = "contas ativas mostradas nas operações"});
// The nature comes from the operation being edited. While it is blank the value is 0, which is
// neither 'E' nor 'S', so no code is offered.
const TLookup CFOPNaturezaOperacao({.Origem = "cfop", .Chave = {"cfopcod", "Código"},
                                    .Descricoes = {{"cast(cfopdes as varchar(200))", "Descrição"}},
                                    .Condicao = "cfopnat = cast(:1 as varchar)", .ValoresRegistro = {"opnfnat"},
     .Regra = "C.F.O.P. da natureza da operação"});
const TLookup GrupoTributacao({.Origem = "gt", .Chave = {"gtcod", "Código"}, .Descricoes = {{"gtdes", "Descrição"}}});
// Another CFOP than the record's own (cfopcod), listed and searched by code.
const TLookup CFOPDevolucao({.Origem = "cfop", .Chave = {"cfopcod", "Código"},
                             .Descricoes = {{"cast(cfopdes as varchar(254))", "Descrição"}}, .Condicao = "cfopcod <> :1",
                             .Busca = 0, .ValoresRegistro = {"cfopcod"},
     .Regra = "os outros C.F.O.P. (não o próprio)"});
// Two columns have the title "Código": the key, which is the number of the row, and ben_cbenef.
const TLookup BeneficioFiscal({.Origem = "beneficios", .Chave = {"ben_id", "Código"},
                               .Descricoes = {{"cast(ben_des as varchar(200))", "Descrição"}},
                               .Listagem = {{"ben_cbenef", "Código"}}});
// A parent for the record's cost centre (cc_id): neither itself nor one below it, above the company's deepest level.
const TLookup CentroCustoSuperior(
    {.Origem = "centro_custo", .Chave = {"cc_id", "Codigo"}, .Descricoes = {{"cc_descricao", "Descrição"}},
     .Condicao = "cc_nivel < :2 and cc_id not in (with recursive abaixo as (select cast(:1 as integer) as id union all "
                 "select c.cc_id from centro_custo c join abaixo on c.cc_pai_id = abaixo.id and abaixo.id <> 0) select id "
                 "from abaixo)",
     .Listagem = {{"cc_codigo", "Código"}}, .Valores = ValoresNivelCentroCusto, .ValoresRegistro = {"cc_id"},
     .Regra = "centros de custo acima do último nível que não estão abaixo deste"});
// Products with a principal packaging and a stock row in the session's company.
const TLookup ProdutoSegmentoEmpresa(
    {.Origem = "est join pro on estprocod = procod join seg on segcod = prosegcod join marcas on marcascod = "
               "promarcascod join sseg on ssegcod = prossegcod",
     .Chave = {"estprocod", "Código"},
     .Descricoes = {{"cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254))", "Descrição"}},
     .Condicao = "estempparcod = :1", .Listagem = {{"proref", "Referência"}}, .Valores = ValoresEmpresa,
     .Regra = "produtos com estoque na empresa"});
// Gives one row per packaging, so procod repeats and the first description, uvecod, says which
// packaging was chosen. The search starts on prodes, position 2. Five boxes are needed to receive
// all the columns.
const TLookup ProdutoEmbalagemRestricao(
    {.Origem = "pro join uve on uveprocod = procod", .Chave = {"procod", "codigo"},
     .Descricoes = {{"uvecod", "EmbCod"}, {"prodes", "descricao"}, {"uvedes", "Embalagem"}, {"uveun", "Unidade"},
                    {"uvemult", "Mult"}},
     .Listagem = {{"cast(proref as varchar(15))", "Referencia"}, {"cast(uvecodbar as varchar(20))", "Código Barras"}},
     .Busca = 2});
// Descendente makes Listagem order the search column downwards. The protocol is the first
// description, so Descricao returns it and not the client's name.
const TLookup FichaAtendimento({.Origem = "fa join par on facliparcod = parcod", .Chave = {"facod", "Código"},
                                .Descricoes = {{"faprotocolo", "Protocolo"}, {"pardes", "Descrição"}},
                                .Listagem = {{"fadtlanc", "DtLançamento"}, {"fasta", "Status"}}, .Descendente = true});
// A product needs both a packaging of type 'P' and a stock row in the company; lacking either it
// is not found. A quantity of zero doesn't matter, as only the row is required.
const TLookup ProdutoEstoqueEmpresa(
    {.Origem = "pro join uve on uveprocod = procod and uvetipo = 'P' join est on estprocod = procod",
     .Chave = {"procod", "Código"}, .Descricoes = {{"prodes", "Descrição"}, {"uvedes", "Embalagem"}},
     .Condicao = "estempparcod = :1", .Listagem = {{"proref", "Referência"}}, .Valores = ValoresEmpresa,
     .Regra = "produtos com estoque na empresa e embalagem principal"});
// The final products of some stock conversion (proconvert) with a main packaging and a stock row in the company.
const TLookup ProdutoFinalConversao(
    {.Origem = "pro join uve on uveprocod = procod and uvetipo = 'P' join est on estprocod = procod",
     .Chave = {"procod", "Código"}, .Descricoes = {{"prodes", "Descrição"}, {"uvedes", "Embalagem"}},
     .Condicao = "estempparcod = :1 and exists (select 1 from proconvert where proconvertprocod = procod)",
     .Listagem = {{"cast(proref as varchar(20))", "Referencia"}, {"estqtde", "Estoque"},
                  {"estcustocompra", "Custo Compra"}, {"estcustoreal", "Custo Real"}},
     .Valores = ValoresEmpresa,
     .Regra = "produtos finais de alguma conversão, com estoque na empresa"});
// The quantity offered is in whole packagings: stock 100, less 10 reserved and 5 pending, leaves
// 85, and with 12 per packaging the result is 7. A multiplier of 0 or null is read as 1, which
// avoids a division by zero. The screen passes the origin company and then a pattern for the name,
// so :2 must be a like pattern and not plain text.
const TLookup ProdutoEmbalagemEstoqueOrigem(
    {.Origem = "pro join uve on uveprocod = procod join est on estprocod = procod",
     .Chave = {"procod", "Código"}, .Descricoes = {{"uvecod", "EmbCod"}, {"prodes", "Descrição"}, {"uvedes", "Embalagem"}},
     .Condicao = "estempparcod = :1 and coalesce(estforalinha, 'N') <> 'S' and prodes like cast(:2 as varchar)",
     .Listagem = {{"trunc((estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg) / "
                   "coalesce(nullif(uvemult, 0), 1))", "Qtde_Disp"},
                  {"proref", "ref"}, {"uveun", "UN"}, {"uvemult", "Mult"}, {"estcustoreal", "Custo"}},
     .Busca = 2,
     .Regra = "embalagens dos produtos em linha com estoque na empresa de origem"});
// Each row has the same procod, the product passed as :1, so uvecod is what tells the choice. The
// coalesce lets a packaging without a bar code match the pattern '%'; a null would never match.
const TLookup EmbalagemProdutoCodigoBarras(
    {.Origem = "uve join pro on procod = uveprocod", .Chave = {"procod", "Código"},
     .Descricoes = {{"uvecod", "EmbCod"}, {"prodes", "Descrição"}, {"uvedes", "Embalagem"}},
     .Condicao = "uveprocod = :1 and coalesce(uvecodbar, '') like cast(:2 as varchar)",
     .Listagem = {{"uveun", "UN"}, {"uvemult", "Mult"}, {"proref", "ref"}, {"uvecodbar", "Cod_Barras"}},
     .Busca = 1,
     .Regra = "embalagens do produto"});
// Joined with el, so a layout without numbering in the session's company is refused;
// LayoutImpressao has no such limit.
const TLookup LayoutEmpresa({.Origem = "lay join el on ellaycod = laycod", .Chave = {"laycod", "Código"},
                             .Descricoes = {{"laydes", "Descrição"}}, .Condicao = "elempparcod = :1",
                             .Valores = ValoresEmpresa,
     .Regra = "layouts de nota com numeração na empresa (\"Sequência de Notas Fiscais\")"});
// All layouts, whatever the company, for places where numbering plays no part.
const TLookup LayoutImpressao({.Origem = "lay", .Chave = {"laycod", "Código"}, .Descricoes = {{"laydes", "Descrição"}}});
// A layout belongs to one company through leempparcod, so a code of another company isn't found.
const TLookup LayoutEtiqueta({.Origem = "layetiq", .Chave = {"lecod", "Codigo"}, .Descricoes = {{"ledes", "Descrição"}},
                              .Condicao = "leempparcod = :1", .Valores = ValoresEmpresa,
     .Regra = "layouts de etiqueta da empresa"});
const TLookup LayoutGeralEtiqueta({.Origem = "confgetiq", .Chave = {"confgetiqid", "Codigo"},
                                   .Descricoes = {{"confgetiqdes", "Descricao"}}});
// One row per packaging for sale, so a product repeats in the list, with the packaging in the
// columns beside it. A typed code returns just the product's name; EmbalagemEtiqueta then chooses
// the packaging.
const TLookup ProdutoEtiqueta(
    {.Origem = "pro join uve on uveprocod = procod and uvedispven = 'S' join est on estprocod = procod "
               "join marcas on marcascod = promarcascod",
     .Chave = {"procod", "Código"}, .Descricoes = {{"prodes", "Descrição"}},
     .Condicao = "estempparcod = :1",
     .Listagem = {{"uvecod", "Embalagem"}, {"uvedes", "Emb."}, {"uvecodbar", "Cod_Barras"}, {"proref", "ref"},
                  {"uveun", "UN"}, {"uvemult", "Mult"}},
     .Valores = ValoresEmpresa,
     .Regra = "produtos com embalagem de venda e estoque na empresa"});
// The key is the packaging and the product is :2, after the company. It also asks for estdispven =
// 'S', which ProdutoEtiqueta doesn't, so a product found there may have no packaging here.
const TLookup EmbalagemEtiqueta(
    {.Origem = "uve join pro on procod = uveprocod join est on estprocod = procod", .Chave = {"uvecod", "EmbCod"},
     .Descricoes = {{"uvedes", "Embalagem"}},
     .Condicao = "uvedispven = 'S' and estempparcod = :1 and estdispven = 'S' and uveprocod = :2",
     .Listagem = {{"prodes", "Descrição"}, {"proref", "Referência"}, {"uvecodbar", "Código_Barras"}},
     .Regra = "embalagens de venda do produto à venda na empresa"});
// Codes of both natures for the company's regime. emp is joined straight to the code's regime,
// without the regtrib table the other two entries pass through.
const TLookup CSTPisCofinsEmpresa(
    {.Origem = "cstpiscofins join emp on empregtribcod = cstpiscofins_regtribcod",
     .Chave = {"cstpiscofins_cod", "CST"}, .Descricoes = {{"cstpiscofins_descricao", "Descrição"}},
     .Condicao = "empparcod = :1", .Valores = ValoresEmpresa, .CodigoTexto = true,
     .Regra = "situações de PIS/COFINS do regime tributário da empresa"});
const TLookup Lote({.Origem = "lote", .Chave = {"lotecod", "Codigo"}, .Descricoes = {{"lotedes", "Descricao"}}});
// The product comes from the invoice item. With none chosen, CampoFaltando returns nfiprocod and
// the message asks for the item. A batch of another product is refused.
const TLookup LoteProduto({.Origem = "lote", .Chave = {"lotecod", "Código"}, .Descricoes = {{"lotedes", "Descrição"}},
                           .Condicao = "loteprocod = :1",
                           .Listagem = {{"lotepartida", "Partida"}, {"lotedtfab", "Fabricacao"}, {"lotedtvenc", "Vencimento"}},
                           .ValoresRegistro = {"nfiprocod"}, .MensagemSemRegistro = "Escolha o item da nota.",
     .Regra = "lotes do produto"});
// Uses nfcarcod, the load on the invoice itself. "exists" keeps a load with many invoices to one
// row, and the left join keeps one without a driver.
const TLookup CarregamentoNota({.Origem = "car left join par on carparcod = parcod", .Chave = {"carcod", "Carregamento"},
                                .Descricoes = {{"carnum", "Numero"}},
                                .Condicao = "exists (select 1 from nf where nfcarcod = carcod)",
                                .Listagem = {{"carempparcod", "Empresa"}, {"pardes", "Motorista"}}, .Busca = 0,
     .Regra = "carregamentos com alguma nota"});
// Every load, with its company and driver.
const TLookup Carregamento({.Origem = "car left join par on carparcod = parcod", .Chave = {"carcod", "Carregamento"},
                            .Descricoes = {{"carnum", "Numero"}},
                            .Listagem = {{"carempparcod", "Empresa"}, {"pardes", "Motorista"}}, .Busca = 0});
// The second description carries the penalty, so a screen that needs it must pass a box for it or
// read it through Descricoes.
const TLookup MotivoDevolucao({.Origem = "tdvnf", .Chave = "tdvnf_id",
                               .Descricoes = {{"tdvnf_descricao", "Descrição"}, {"tdvnf_penalidade", "Penalidade"}}});
// Active entry operations of the sale operation's status; after a bonus ("BO") only bonus returns ("DB"), after a
// "DF" or "AR" only "SR", after anything else the ordinary return types.
const TLookup OperacaoDevolucaoCliente(
    {.Origem = "opnf", .Chave = "opnfcod",
     .Descricoes = {{"cast(opnfdes||' '||'-'||' '||cast(opnfsta as varchar(2)) as varchar(254))", "Descrição"}},
     .Condicao = "opnfsit <> 'I' and opnfnat = 'E' and trim(opnfsta) = trim(cast(:1 as varchar)) and "
                 "opnftopnfcod in (select t from unnest(case trim(cast(:2 as varchar)) when 'BO' then array['DB'] "
                 "when 'DF' then array['SR'] when 'AR' then array['SR'] else array['DC','DO','SR','RM'] end) t)",
     // The sale's status and type are the screen's (ValoresTela); the record alone gives none.
     .ValoresRegistro = {"", ""},
     .Regra = "operações de entrada de devolução do mesmo status da venda e do tipo que a devolve"});
// Typed or listed alike: "DF" returns to a supplier, "AR" and "SR" the other outgoing returns.
const TLookup OperacaoDevolucaoFornecedor(
    {.Origem = "opnf", .Chave = "opnfcod",
     .Descricoes = {{"cast(opnfdes||' '||'-'||' '||cast(opnfsta as varchar(2)) as varchar(254))", "Descrição"}},
     .Condicao = "opnfnat = 'S' and opnftopnfcod in ('DF','AR','SR') and opnfsit <> 'I'",
     .Regra = "operações de saída de devolução ao fornecedor (tipos DF, AR e SR) que não estão inativas"});
// The operations a future-sale delivery may carry: active outgoing operations of type "SR".
const TLookup OperacaoEntregaFutura(
    {.Origem = "opnf", .Chave = "opnfcod",
     .Descricoes = {{"cast(opnfdes||' - '||coalesce(opnfsta,'') as varchar(254))", "Descrição"}},
     .Condicao = "opnfsit <> 'I' and opnfnat = 'S' and opnftopnfcod in ('SR')",
     .Regra = "operações de saída do tipo SR (remessa de entrega futura) que não estão inativas"});
// The status comes from the screen, yet 'EX' is tested apart, so passing 'EX' lists nothing. The
// sale types are checked on the invoice's operation, inside the subquery, so a load with invoices
// of other types alone is left out.
const TLookup CarregamentoDevolucao(
    {.Origem = "car left join par on parcod = carmotparcod", .Chave = {"carcod", "Carregamento"},
     .Descricoes = {{"to_char(carcadhorario, 'DD/MM/YYYY')", "data"}, {"pardes", "motorista"}},
     .Condicao = "carempparcod = :1 and carsta <> 'EX' and carsta = cast(:2 as varchar) and exists (select 1 from nf "
                 "join opnf on opnfcod = nfopnfcod and opnftopnfcod in ('VE','BO','SR','TR','VV') where nfcarcod = "
                 "carcod)",
     .Busca = 0,
     .Regra = "carregamentos da empresa, no status da portaria, com notas de venda"});
// The FROM is a subquery, so its keys are built first: one row per load, with the highest driver
// code among its invoices. An invoice counts when its operation makes no receivable or when an
// instalment is still in status 'A'. Cadastro is set here because reading the FROM would find opnf
// as the first plain name and send the user to the operations' screen.
const TLookup CarregamentoDesdobramento(
    {.Origem = "(select nfcarcod, max(nfmotparcod) as nfmotparcod from nf join opnf on opnfcod = nfopnfcod "
               "where nfcarcod > 0 and opnfnat = 'S' and (opnfcpr = 'N' or exists (select 1 from cpr join cprpg on "
               "cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod where cprnfcod = nfcod and cprpgsta = 'A')) "
               "group by nfcarcod) c left join par on parcod = c.nfmotparcod",
     .Chave = {"nfcarcod", "Carregamento"}, .Descricoes = {{"pardes", "Motorista"}}, .Busca = 0, .Cadastro = ""});
// The screen passes the product twice. With 0 the packagings of every product are listed, and the
// product column tells them apart; with 15 just those of product 15.
const TLookup EmbalagemProduto({.Origem = "uve", .Chave = {"uvecod", "Codigo"}, .Descricoes = {{"uvedes", "Descrição"}},
                                .Condicao = "(:1 = 0 or uveprocod = :2)", .Listagem = {{"uveprocod", "Produto"}},
     .Regra = "embalagens do produto"});
// Packagings of the older layout (a sub-segment) sold by the session's company, with the product's stock there.
const TLookup EmbalagemVendaEmpresa(
    {.Origem = "pro join seg on segcod = prosegcod join marcas on marcascod = promarcascod join est on estprocod = "
               "procod join uve on uveprocod = procod join sseg on ssegcod = uvessegcod",
     .Chave = {"procod", "Código"},
     .Descricoes = {{"uvessegcod", "Embalagem"},
                    {"cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254))", "Descrição"}},
     .Condicao = "estempparcod = :1 and uveestempparcod = :1 and uvecom = 'S'",
     .Listagem = {{"proref", "Referencia"}, {"estqtde", "Qtde"}}, .Valores = ValoresEmpresa, .Busca = 2,
     .Regra = "embalagens que se vendem, com estoque na empresa"});
// Products with their main packaging and a stock row in the session's company: description, packaging, its code.
const TLookup ProdutoEmbalagemPrincipalEmpresa(
    {.Origem = "pro join uve on uveprocod = procod and uvetipo = 'P' join est on estprocod = procod",
     .Chave = {"procod", "Código"},
     .Descricoes = {{"prodes", "Descrição"}, {"uvedes", "Embalagem"}, {"uvecod", "Cód. Embalagem"}},
     .Condicao = "estempparcod = :1", .Listagem = {{"proref", "Referência"}}, .Valores = ValoresEmpresa,
     .Regra = "produtos com estoque na empresa e embalagem principal"});
// Payment plans of sales (pp) and loads still open (not deleted nor invoiced), by their driver.
const TLookup PlanoPagamentoVenda({.Origem = "pp", .Chave = "ppcod", .Descricoes = {{"ppdes", "Descrição"}},
                                   .Condicao = "ppcom = 'S'",
     .Regra = "planos que se vendem (\"Comercializa\")"});
// A load with a null status fails the "not in" and is left out along with the deleted and invoiced
// ones.
const TLookup CarregamentoAberto({.Origem = "car left join par on carmotparcod = parcod", .Chave = "carcod",
                                  .Descricoes = {{"pardes", "Motorista"}}, .Condicao = "carsta not in ('EX','FT')",
     .Regra = "carregamentos nem excluídos nem faturados"});
// Adds estdispven = 'S' to the stock row, so a product kept in stock but withdrawn from sale is
// refused.
const TLookup ProdutoVendaEmpresa(
    {.Origem = "pro join est on estprocod = procod join uve on uveprocod = procod and uvetipo = 'P' join marcas on "
               "marcascod = promarcascod",
     .Chave = "procod", .Descricoes = {{"prodes", "Descrição"}, {"uvedes", "Embalagem"}, {"proref", "Referência"}},
     .Condicao = "estempparcod = :1 and estdispven = 'S'", .Valores = ValoresEmpresa,
     .Regra = "produtos à venda na empresa, com embalagem principal"});
// Returns both names for a typed code, for clients of any situation.
const TLookup ClienteFantasia({.Origem = "cli join par on cliparcod = parcod", .Chave = {"parcod", "Código"},
                               .Descricoes = {{"pardes", "RazaoSocial"}, {"parfan", "Fantasia"}},
                               .Listagem = {{"parcnpjcpf", "CNPJ"}}});
// A carrier with a null parsit is left out, since the comparison has no coalesce; situations other
// than 'A' and 'I' pass, which TransportadoraAtiva refuses.
const TLookup TransportadoraNaoInativa({.Origem = "forn join par on forparcod = parcod", .Chave = {"forparcod", "Codigo"},
                                        .Descricoes = {{"pardes", "Descrição"}},
                                        .Condicao = "fortforcod = 'TR' and parsit <> 'I'",
                                        .Listagem = {{"parcnpjcpf", "CNPJ"}},
     .Regra = "transportadoras (fornecedores do tipo TR) que não estão inativas"});
// The plate is a description here, so a typed code returns it too.
const TLookup VeiculoPlaca({.Origem = "vei", .Chave = "veicod",
                            .Descricoes = {{"veides", "Descricao"}, {"veiplaca", "Placa"}}});
// The state is used twice through the same marker: once to see whether it is blank, which lifts
// the filter, and once to compare. The function keeps it bound when the screen passes none.
const TLookup MunicipioEstado({.Origem = "mun", .Chave = {"muncod", "código"},
                               .Descricoes = {{"mundes", "Descrição", bcInicio | bcSemAcento},
                                              {"munufsigla", "UF", bcQualquerParte}},
                               .Condicao = "(cast(:1 as varchar) = '' or munufsigla = cast(:1 as varchar))",
                               .Valores = [] { return QVariantList{QString()}; },
     .Regra = "municípios do estado informado"});
// Capacity and volume come back with the name, in that order, for screens that compare them with a
// load.
const TLookup VeiculoCapacidade({.Origem = "vei", .Chave = "veicod",
                                 .Descricoes = {{"veides", "Descricao"}, {"vei_capacidade", "Capacidade"},
                                                {"vei_volume", "Volume"}}});
// Tests the present status alone; CarregamentoMapeado asks in addition that the load has been
// through 'MP'.
const TLookup CarregamentoRomaneio({.Origem = "car", .Chave = {"carcod", "Carregamento"},
                                    .Descricoes = {{"carnum", "Numero"}, {"carsta", "Status"}},
                                    .Condicao = "carempparcod = :1 and carsta not in ('EX','EF')",
                                    .Valores = ValoresEmpresa, .Busca = 0,
     .Regra = "carregamentos da empresa nem excluídos nem efetivados"});
// The key is the order, but the description is the client's name. The FROM begins with par and
// joins no role, so the empty message gives no screen.
const TLookup PedidoFaturado({.Origem = "par join pv on pvcliparcod = parcod", .Chave = {"pvcod", "Pedido"},
                              .Descricoes = {{"pardes", "Descrição"}}, .Condicao = "pvsta = 'FT'",
     .Regra = "pedidos faturados"});
// With load 12 the orders of that load alone pass; with a value below 1 the load isn't tested. The
// function supplies 0, so without a value from the screen orders of any load are accepted.
const TLookup PedidoMapeavelCarga({.Origem = "par join pv on pvcliparcod = parcod", .Chave = {"pvcod", "Pedido"},
                                   .Descricoes = {{"pardes", "Descrição"}},
                                   .Condicao = "pvsta in ('MP','AA') and (cast(:1 as integer) < 1 or pvcarcod = "
                                               "cast(:1 as integer))",
                                   .Valores = [] { return QVariantList{0}; },
     .Regra = "pedidos aprovados ou mapeados (do carregamento informado)"});
// The final status depends on the company: with confportaria 'S' a load is finished at 'AT',
// otherwise at 'EF'. It is listed from the moment cars holds 'FT' until it holds that final one.
// Without a conf row the subquery gives null, nothing equals it, and the load counts as not
// finished.
const TLookup CarregamentoColeta(
    {.Origem = "car", .Chave = {"carcod", "Carregamento"}, .Descricoes = {{"carnum", "Numero"}, {"carsta", "Status"}},
     .Condicao = "carempparcod = :1 and carsta <> 'EX' and exists (select 1 from cars where carscarcod = carcod and "
                 "carscarempparcod = carempparcod and carscarsta = 'FT') and not exists (select 1 from cars where "
                 "carscarcod = carcod and carscarempparcod = carempparcod and carscarsta = (select case when "
                 "coalesce(confportaria, 'N') = 'S' then 'AT' else 'EF' end from conf where confempparcod = "
                 "carempparcod))",
     .Valores = ValoresEmpresa, .Busca = 0,
     .Regra = "carregamentos faturados da empresa ainda não efetivados"});

// The "distinct" turns the many invoices of a load into one row per load and company, which would
// otherwise repeat in the list. par is joined as mot for the driver, who may be missing. Position
// 0 with Descendente puts the highest load codes first.
const TLookup CarregamentoRascunho(
    {.Origem = "car join (select distinct nfcarcod, nfempparcod from nf join opnf on nfopnfcod = opnfcod where "
               "opnfnat = 'S' and nfsta <> 'EX') as n on carcod = nfcarcod and carempparcod = nfempparcod left join "
               "par as mot on mot.parcod = carmotparcod",
     .Chave = {"carcod", "Código"},
     .Descricoes = {{"carempparcod", "Empresa"},
                    {"to_char(carcadhorario, 'dd/mm/yyyy HH24:MI:SS')", "Horário"},
                    {"mot.parfan", "Motorista"}},
     .Condicao = "carsta <> 'EX' and carempparcod = :1",
     .Valores = ValoresEmpresa, .Busca = 0, .Descendente = true,
     .Regra = "carregamentos da empresa com nota de saída"});
// Two statuses are tested: the order's must be 'FT' and the invoice's must not be 'EX', so an
// order whose outgoing invoices were all deleted leaves the list. The invoice must also belong to
// the same company as the order.
const TLookup PedidoRascunho(
    {.Origem = "pv join par on parcod = pvcliparcod", .Chave = {"pvcod", "Codigo"},
     .Descricoes = {{"pvsta", "Sta"}, {"pardes", "Razao"}},
     .Condicao = "pvsta = 'FT' and exists (select 1 from nf join opnf on opnfcod = nfopnfcod and opnfnat = 'S' where "
                 "nfpvcod = pvcod and nfempparcod = pvempparcod and nfsta <> 'EX' and nfempparcod = :1)",
     .Valores = ValoresEmpresa, .Busca = 0, .Descendente = true,
     .Regra = "pedidos faturados com nota de saída da empresa"});
// The key is the number the user knows, which may repeat between series, so the series and the
// internal nfcod are returned as descriptions to identify the invoice. Besides outgoing invoices
// it takes type 'DC' whatever its nature.
const TLookup NotaFiscalRascunho(
    {.Origem = "nf join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod", .Chave = {"nfnum", "Numero"},
     .Descricoes = {{"nfserie", "Serie"}, {"nfcod", "Codigo"}},
     .Condicao = "nfempparcod = :1 and nfsta <> 'EX' and (opnfnat = 'S' or opnftopnfcod = 'DC')",
     .Listagem = {{"nfparcod", "Parceiro"}, {"pardes", "Razao"}},
     .Valores = ValoresEmpresa, .Busca = 0, .Descendente = true,
     .Regra = "notas de saída da empresa que não estão excluídas"});

// 'MP' is looked for in cars, the entries a load has gathered, and not in carsta: a load that has
// moved on from 'MP' stays here until it is deleted or reaches 'EF'.
const TLookup CarregamentoMapeado(
    {.Origem = "car", .Chave = {"carcod", "Carregamento"}, .Descricoes = {{"carnum", "Numero"}, {"carsta", "Status"}},
     .Condicao = "carempparcod = :1 and carsta not in ('EX','EF') and exists (select 1 from cars where carscarcod = "
                 "carcod and carscarempparcod = carempparcod and carscarsta = 'MP')",
     .Valores = ValoresEmpresa, .Busca = 0,
     .Regra = "carregamentos mapeados da empresa, nem excluídos nem efetivados"});

// There is no condition, so blocked clients can be chosen; the highlight on "Bloqueado" shows them
// in red and refuses nothing. The highlight depends on that column title.
const TLookup ClienteServico(
    {.Origem = "par join cli on cliparcod = parcod left join mun on muncod = parmuncod", .Chave = {"cliparcod", "Cód. Cliente"},
     .Descricoes = {{"pardes", "Descrição"}},
     .Listagem = {{"parcnpjcpf", "CNPJCPF"}, {"parfan", "Fantasia"}, {"mundes", "Municipio"}, {"parrua", "Logradouro"},
                  {"parbai", "Bairro"}, {"clibloq", "Bloqueado"}},
     .Destaque = {"Bloqueado", "S"}});
// Uses "exists" on eol where OperacaoSaidaEmpresa joins it, with the same effect of asking for a
// row of the session's company. The status comes back apart, as a second description.
const TLookup OperacaoServico(
    {.Origem = "opnf", .Chave = {"opnfcod", "Cód. Operação"},
     .Descricoes = {{"cast(opnfdes || ' - ' || coalesce(opnfsta, '') as varchar(254))", "Descrição"},
                    {"opnfsta", "Status"}},
     .Condicao = "opnftopnfcod = 'SE' and opnfsit = 'A' and exists (select 1 from eol where eolopnfcod = opnfcod and "
                 "eolempparcod = :1)",
     .Valores = ValoresEmpresa,
     .Regra = "operações de serviço (tipo SE) ativas com numeração na empresa"});
// The role comes from the join with forn, so suppliers of any type are accepted, not just 'SE' as
// in FornecedorServico. A null parsit passes.
const TLookup PrestadorServico({.Origem = "par join forn on forparcod = parcod", .Chave = {"parcod", "Prestador"},
                                .Descricoes = {{"pardes", "Descrição"}}, .Condicao = "coalesce(parsit, '') <> 'I'",
                                .Listagem = {{"parcnpjcpf", "CNPJ"}},
     .Regra = "fornecedores que não estão inativos"});
// Text code, as in the two entries that follow, and with no screen in the register list: an empty
// list gives no menu path.
const TLookup CNAE({.Origem = "cnae", .Chave = {"cnaecod", "Cod"}, .Descricoes = {{"cnaedes", "Descrição"}},
                    .CodigoTexto = true});
const TLookup ItemListaServico({.Origem = "itemlistaserv", .Chave = {"itemlistaservcod", "Cod"},
                                .Descricoes = {{"itemlistaservdes", "Descrição"}}, .CodigoTexto = true});
const TLookup TributacaoMunicipal({.Origem = "tribmun", .Chave = {"tribmuncod", "Cod"},
                                   .Descricoes = {{"tribmundes", "Descrição"}}, .CodigoTexto = true});

// The report filter screens: points of sale; menu groups (no screen) and routines (a screen); active service
// operations of any company; brands of products with a stock row still in line; products whose price list row
// (fpe) is in the session's company.
const TLookup PDV({.Origem = "pdv.pdv", .Chave = {"pdvcod", "Codigo"}, .Descricoes = {{"pdvdes", "Descrição"}}});
// With the coalesce, a null menuform counts as blank, so each menu row falls either here or in
// RotinaMenu, never in both. GrupoMenu has another idea of a group: the row that points at itself.
const TLookup AmbienteMenu({.Origem = "menu", .Chave = {"menucod", "Código"}, .Descricoes = {{"menudes", "Descrição"}},
                            .Condicao = "coalesce(menuform, '') = ''", .Busca = 0,
     .Regra = "os grupos do menu"});
// The exact opposite of the condition of AmbienteMenu; if one changes, the other must follow or
// rows will be lost or doubled.
const TLookup RotinaMenu({.Origem = "menu", .Chave = {"menucod", "Código"}, .Descricoes = {{"menudes", "Descrição"}},
                          .Condicao = "coalesce(menuform, '') <> ''",
     .Regra = "as rotinas do menu"});
// Without the eol test of OperacaoServico, so a filter over several companies finds operations the
// session's company lacks.
const TLookup OperacaoServicoAtiva(
    {.Origem = "opnf", .Chave = "opnfcod",
     .Descricoes = {{"cast(opnfdes || ' - ' || coalesce(opnfsta, '') as varchar(254))", "Descrição"}},
     .Condicao = "opnftopnfcod = 'SE' and opnfsit = 'A'",
     .Regra = "operações de serviço (tipo SE) ativas"});
// The stock is left joined, so a product with no stock row reads as 'N' and counts as in line. One
// product in line, in any company, is enough to keep the brand.
const TLookup MarcaEmLinha({.Origem = "marcas", .Chave = {"marcascod", "Cód"}, .Descricoes = {{"marcasdes", "Descrição"}},
                            .Condicao = "exists (select 1 from pro left join est on estprocod = procod where "
                                        "promarcascod = marcascod and coalesce(estforalinha, 'N') = 'N')",
     .Regra = "marcas de produtos em linha"});
// "exists" gives one row per product even when fpe links it to several suppliers in the company.
// The reference is a list column and is not returned for a typed code.
const TLookup ProdutoPrecoEmpresa(
    {.Origem = "pro", .Chave = {"procod", "Código"}, .Descricoes = {{"prodes", "Descrição"}},
     .Condicao = "exists (select 1 from fpe where fpeprocod = procod and fpeempparcod = :1)",
     .Listagem = {{"proref", "Referência"}}, .Valores = ValoresEmpresa,
     .Regra = "produtos com fornecedor na empresa"});

// Production orders: the order's status stands as its description.
const TLookup OrdemProducao({.Origem = "op", .Chave = {"opcod", "Código"}, .Descricoes = {{"opsta", "Descrição"}}});

} // namespace Lookups

} // namespace tavoren
