#include "DadosDia.h"
#include "DiaDistribuidora.h"

#include "OperadorDia.h"
#include "TelasDia.h"
#include "config/UnDMConf.h"
#include "config/UnFormConf.h"
#include "config/UnFormUsr.h"
#include "crm/commissions/UnFormCategoriasComissao.h"
#include "fiscalbooks/taxrules/UnFrmCentro_Custo.h"
#include "finance/cash/UnFormCx.h"
#include "finance/cash/UnFormLancCXMV.h"
#include "finance/registers/UnFormConta.h"
#include "finance/registers/UnFormTC.h"
#include "finance/registers/UnTiposFinanceiros.h"
#include "invoicing/operations/UnFormOpNF.h"
#include "logistics/fleet/UnFormMot.h"
#include "logistics/fleet/UnFormVeiculos.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "registers/companies/UnFormEmp.h"
#include "registers/small/UnFormCBO.h"
#include "registers/small/UnFormDepE.h"
#include "registers/small/UnFormFunc.h"
#include "registers/small/UnFormSecE.h"
#include "registers/staff/UnFormFun.h"
#include "registers/staff/UnFormRCA.h"
#include "registers/staff/UnFormSup.h"
#include "sales/admin/UnDMPlpg.h"
#include "sales/datamodule/UnDMVen.h"
#include "sales/admin/UnFormPlpg.h"
#include "tests/support/Digitacao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include <memory>
#include <stdexcept>

namespace tavoren::cenario {

namespace {

// The day's people: the three telemarketing operators and the supervisor who authorises discounts and approves.
struct TPessoaDia {
    const char* nome;
    const char* login;
    const char* senha;
};
const TPessoaDia Pessoas[] = {{"ANA VENDAS", "ana", "ana-vendas"},
                              {"BRUNO VENDAS", "bruno", "bruno-vendas"},
                              {"CARLA VENDAS", "carla", "carla-vendas"},
                              {"DIANA SUPERVISORA", "diana", "diana-supervisora"}};
constexpr qint64 PrimeiraSessao = 5001;

QString Cpf(int i) { return ComDigitos(QStringLiteral("52%1").arg(7000000 + i * 1379)); }

// The operators of the workstations beyond the first three, each with a user of its own: "VENDAS 4" ... (their CPF
// and RG numbers from 20 on, clear of the others').
struct TPessoaTexto {
    QString nome, login, senha;
    int documento;
};
QList<TPessoaTexto> PessoasDoDia(int estacoes)
{
    QList<TPessoaTexto> r;
    for (int i = 0; i < 4; ++i)
        r << TPessoaTexto{QString::fromLatin1(Pessoas[i].nome), QString::fromLatin1(Pessoas[i].login),
                          QString::fromLatin1(Pessoas[i].senha), i};
    for (int e = 3; e < estacoes; ++e)
        r << TPessoaTexto{QStringLiteral("VENDAS %1").arg(e + 1), QStringLiteral("vendas%1").arg(e + 1),
                          QStringLiteral("vendas-%1").arg(e + 1), 20 + e};
    return r;
}

} // namespace

// The company in São Paulo and its configuration, the cash desk with its opening float, the day's people with their
// users, the representative and the payment plans, typed on their registers by the support login; before them what
// the installation brings (no register screen is built for those tables), after them the rights on the sales
// routines and the workstations' sessions.
void TDiaDistribuidora::empresa()
{
    TOperadorDia operador;
    // The installation brings the regime the company is under (1, CRT 3), the first level of cost centres offered
    // and the support login's employee row; what it lacks and no screen writes: the sale operation's layout (no
    // layout register screen; its numbering is typed below) and the titles' portfolio under the name the day's bank
    // slips show (no portfolio register screen).
    TQuery{QStringLiteral(
        "insert into lay (laycod, laydes) values (1, 'NF-E') on conflict (laycod) do update set laydes = excluded.laydes;"
        "insert into carteiras (cart_codigo, cart_descricao) values (1, 'CARTEIRA SIMPLES') "
        "on conflict (cart_codigo) do update set cart_descricao = excluded.cart_descricao")}
        .ExecSQL();
    // NF-e of layout 1 numbered from 1000 in series 1.
    numeracaoNotas(1, 1000, QStringLiteral("1"));
    // The registers offer the cost centres of the configured level, which the workstation reads when it logs in.
    Sessao().Configuracao.NivelMaximoCentroCusto =
        valor(QStringLiteral("select conf_nivel_maximo_cc from conf where confempparcod = 1")).toInt();

    // The cost centre the registers take, one level below the company's root.
    {
        auto f = Tela<TFrmCentro_Custo>("frmcentro_custo");
        Clicar(f.get(), "tbNovo");
        Digitar(f.get(), "DBEditCodigo", QStringLiteral("1"));
        Digitar(f.get(), "DBEditDescricao", QStringLiteral("EMPRESA"));
        Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("centro de custo raiz"));
        const QString raiz = f->QueryCadastro[u"cc_id"].AsString();
        Clicar(f.get(), "tbNovo");
        Digitar(f.get(), "DBEditCodigo", QStringLiteral("1.1"));
        Digitar(f.get(), "DBEditDescricao", QStringLiteral("GERAL"));
        Digitar(f.get(), "DBEditPai", raiz);
        Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("centro de custo"));
        m_centroCusto = f->QueryCadastro[u"cc_id"].AsInteger();
    }
    // The representatives' commission category, on the register over the sales data module.
    {
        InstalarCategoriasComissao();
        TDMVen vendas;
        m_categoriaRepresentante = CadastroVen("formcr", QStringLiteral("PADRAO"), operador);
    }
    cadastrosFinanceiros();
    frota();

    // The company: the installation's company 1 becomes the distributor, an ICMS contributor under the normal regime.
    {
        auto f = Tela<TFormEmp>("formemp");
        f->Abrir(1);
        Clicar(f.get(), "tbAlterar");
        digitarEmpresa(f.get(), QStringLiteral("11222333000181"), QStringLiteral("110042490114"),
                       QStringLiteral("ORVANE DISTRIBUIDORA LTDA"), QStringLiteral("ORVANE"),
                       QStringLiteral("RUA DAS FLORES, 100"), false);
        Gravar(f.get(), f->QueryPar, operador, QStringLiteral("empresa"));
    }

    // Its configuration: no sale of what is not in stock, discounts below the allowed asking for an authorisation,
    // NF-e, orders blocked after 30 days of delay.
    {
        TDMConf dm;
        auto f = std::make_unique<TFormConf>(&dm);
        f->show();
        f->tbAlterar->click();
        Marcar(f.get(), "conftravaprodutosemestoque", true);
        Componente<TDBRadioGroup>(f.get(), "confusasolicitautorizdesc")->Escolher(0);
        Marcar(f.get(), "conf_usa_nfe", true);
        Digitar(f.get(), "confdiasatraso", QStringLiteral("30"));
        Gravar(f.get(), dm.QueryConf, operador, QStringLiteral("configuração"));
    }

    // The cash desk: its register writes yesterday's closing (without a balance), so today is its first open day.
    {
        auto f = Tela<TFormCx>("formcx");
        f->tbNovo->click();
        Digitar(f.get(), "DBEditDes", QStringLiteral("CAIXA GERAL"));
        Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("caixa"));
        m_caixa = f->QueryCadastro[u"cxcod"].AsInteger();
    }

    // Where the employees work: the sales department, its telesales section, the salesperson's function.
    int departamento = 0, secao = 0, funcao = 0;
    {
        auto d = Tela<TFormDepE>("formdepe");
        d->tbNovo->click();
        Digitar(d.get(), "DBEdit2", QStringLiteral("VENDAS"));
        Gravar(d.get(), d->QueryCadastro, operador, QStringLiteral("departamento"));
        departamento = d->QueryCadastro[u"depecod"].AsInteger();
        auto s = Tela<TFormSecE>("formsece");
        s->tbNovo->click();
        Digitar(s.get(), "DBEdit2", QString::number(departamento));
        Digitar(s.get(), "DBEdit3", QStringLiteral("TELEVENDAS"));
        Gravar(s.get(), s->QueryCadastro, operador, QStringLiteral("seção"));
        secao = s->QueryCadastro[u"sececod"].AsInteger();
        auto o = Tela<TFormCBO>("formcbo");
        o->tbNovo->click();
        Digitar(o.get(), "DBEdit1", QStringLiteral("521110"));
        Digitar(o.get(), "DBEdit2", QStringLiteral("VENDEDOR DE COMERCIO VAREJISTA"));
        Gravar(o.get(), o->DMCBO.Q, operador, QStringLiteral("CBO"));
        auto f = Tela<TFormFunc>("formfunc");
        f->tbNovo->click();
        Digitar(f.get(), "DBEdit2", QStringLiteral("VENDEDOR"));
        Digitar(f.get(), "DBEdit3", QStringLiteral("VE"));
        Digitar(f.get(), "DBEdit5", QStringLiteral("521110"));
        Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("função"));
        funcao = f->QueryCadastro[u"funccod"].AsInteger();
    }

    // The employees, each in the section at the day's cash desk; the support login's row placed there too (it is
    // the cashier's: the counter's cash desk and the settlements run on it).
    const QList<TPessoaTexto> pessoas = PessoasDoDia(m_opcoes.estacoes);
    QList<int> funcionarios;
    {
        auto f = Tela<TFormFun>("formfun");
        const auto lugar = [&] {
            Digitar(f.get(), "DBEditDepCod", QString::number(departamento));
            Digitar(f.get(), "DBEditSecCod", QString::number(secao));
            Digitar(f.get(), "DBEditCxCod", QString::number(m_caixa));
            Digitar(f.get(), "DBEditFuncCod", QString::number(funcao));
            Digitar(f.get(), "DBEditCCCod", QString::number(m_centroCusto));
        };
        for (const TPessoaTexto& pessoa : pessoas) {
            Clicar(f.get(), "tbNovo");
            Digitar(f.get(), "DBEditParDes", pessoa.nome);
            Digitar(f.get(), "DBEditParCNPJCPF", Cpf(pessoa.documento));
            Digitar(f.get(), "DBEditMunCod", QString::number(SaoPaulo));
            Digitar(f.get(), "DBEditParRG", QString::number(4410000 + pessoa.documento));
            lugar();
            Gravar(f.get(), f->QueryPar, operador, pessoa.nome);
            funcionarios << f->Codigo();
        }
        f->Abrir(2);
        Clicar(f.get(), "tbAlterar");
        Digitar(f.get(), "DBEditMunCod", QString::number(SaoPaulo));
        Digitar(f.get(), "DBEditParRG", QStringLiteral("4410009"));
        lugar();
        Gravar(f.get(), f->QueryPar, operador, QStringLiteral("funcionário do caixa"));
    }

    // Diana supervises the representative: her party, found by her CPF, taken into the supervisors' role.
    const int diana = funcionarios.value(3);
    {
        auto f = Tela<TFormSup>("formsup");
        Clicar(f.get(), "tbNovo");
        Digitar(f.get(), "DBEditParCNPJCPF", Cpf(3));
        Digitar(f.get(), "DBEditCR", QString::number(m_categoriaRepresentante));
        Gravar(f.get(), f->QueryPar, operador, QStringLiteral("supervisora"));
        if (f->Codigo() != diana)
            throw std::runtime_error("supervisora não é a funcionária Diana");
    }

    // Their users: login and password, the company they enter; Diana's profile the supervisor's.
    {
        auto f = Tela<TFormUsr>("formusr");
        for (int i = 0; i < pessoas.size(); ++i) {
            Clicar(f.get(), "tbNovo");
            Digitar(f.get(), "DBEditFunCod", QString::number(funcionarios.value(i)));
            Digitar(f.get(), "DBEdit2", pessoas[i].login);
            Digitar(f.get(), "EditSenha", pessoas[i].senha);
            Digitar(f.get(), "EditConfirmaSenha", pessoas[i].senha);
            if (i == 3) {
                Componente<TDBComboBox>(f.get(), "DBComboPerfil")->Escolher(1);
                // The supervisor concedes the orders' discount requests.
                MarcarRotinas(f.get(), {QStringLiteral("formautorizdescespecial")});
            }
            Componente(f.get(), "DBGridUsuEmp"); // the companies' page
            if (!f->QUsuEmp.Locate(QStringLiteral("parcod"), 1))
                throw std::runtime_error("empresa 1 fora da lista do usuário");
            f->DBGridUsuEmp->OnDblClick(*f->DBGridUsuEmp);
            Gravar(f.get(), f->QueryUsr, operador, QStringLiteral("usuário ") + pessoas[i].login);
            m_pessoas << TEstacaoDia{f->QueryUsr[u"usulogin"].AsString().toLatin1(), funcionarios.value(i),
                                     PrimeiraSessao + i};
        }
    }

    // The representative the clients name, under Diana.
    {
        auto f = Tela<TFormRCA>("formrca");
        Clicar(f.get(), "tbNovo");
        Digitar(f.get(), "DBEditParCNPJCPF", Cpf(10));
        Digitar(f.get(), "DBEditParDes", QStringLiteral("CARLOS REPRESENTANTE"));
        Digitar(f.get(), "DBEditParFan", QStringLiteral("CARLOS"));
        Digitar(f.get(), "DBEditMunCod", QString::number(SaoPaulo));
        Digitar(f.get(), "DBEditParRG", QStringLiteral("4410010"));
        Digitar(f.get(), "DBEditSupCod", QString::number(diana));
        Digitar(f.get(), "DBEditCRCod", QString::number(m_categoriaRepresentante));
        Digitar(f.get(), "DBEditEmpCod", QStringLiteral("1"));
        Digitar(f.get(), "DBEditParDes", QStringLiteral("CARLOS REPRESENTANTE"));
        Gravar(f.get(), f->QueryPar, operador, QStringLiteral("representante"));
        m_representante = f->Codigo();
    }

    // The payment plans: cash at sight, and two installments on 30/60 days.
    {
        auto f = Tela<TFormPlpg>("formpp");
        for (const auto& [descricao, condicao] : {std::pair{"A VISTA", "0"}, std::pair{"30/60", "30;60"}}) {
            Clicar(f.get(), "tbNovo");
            Digitar(f.get(), "DBEdit1", QString::fromLatin1(descricao));
            Digitar(f.get(), "DBEdit3", QString::fromLatin1(condicao));
            Componente(f.get(), "DBEdit1")->setFocus(); // leaving the condition derives installments and term
            Componente<TDBComboBox>(f.get(), "DBComboBoxColuna")->Escolher(0); // priced in the book's first column
            Marcar(f.get(), "DBCheckBoxDisp", true); // offered to the orders (the basket order lists only these)
            Gravar(f.get(), f->DM->QPlpg, operador, QStringLiteral("plano ") + QString::fromLatin1(descricao));
            m_planos << f->DM->QPlpg[u"plpgcod"].AsInteger();
        }
    }

    // The opening float: 500,00 put into the desk by its cashier as a manual movement (the desk is the cashier's own).
    {
        auto f = Tela<TFormLancCXMV>("formlanccx");
        f->tbNovo->click();
        if (f->QueryCadastro[u"cxmvcxcod"].AsInteger() != m_caixa)
            throw std::runtime_error("o lançamento não propôs o caixa do funcionário");
        Digitar(f.get(), "DBEditTipo",
                valor(QStringLiteral("select tcxmvcod from tcxmv where tcxmvsigla = 'SU'")));
        Digitar(f.get(), "DBEditValor", QStringLiteral("500,00"));
        Digitar(f.get(), "DBEditDoc", QStringLiteral("SUPRIMENTO"));
        Digitar(f.get(), "DBEditConta", QString::number(m_contaSuprimento));
        Digitar(f.get(), "DBEditCC", QString::number(m_centroCusto));
        Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("suprimento do caixa"));
        m_suprimento = QStringLiteral("500.00");
    }

    // ---- Rights and sessions no screen gives: the users screen marks the routines of the menu panel, which lists
    // none of the sales routines; the workstations' sessions are what their logins would have opened.
    QString s;
    for (int i = 0; i < m_pessoas.size(); ++i) {
        const QString login = QString::fromLatin1(m_pessoas[i].login);
        s += QStringLiteral("insert into priv values ('%1', 'venpvpvoa', 'S', 'S', 'S'), ('%1', 'venaprov', 'S', 'S', 'S');"
                            "insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlinesessao) values "
                            "(1, %2, %3);")
                 .arg(login)
                 .arg(m_pessoas[i].funcionario)
                 .arg(m_pessoas[i].sessao);
    }
    s += QStringLiteral("insert into priv values ('%1', 'vencarpv', 'S', 'S', 'S');")
             .arg(QString::fromLatin1(supervisora().login));
    TQuery{s}.ExecSQL();
}

// The chart's group and the day's accounts (sales, change, the float's), the float's cash movement type, the
// collection types (cash, the bank slip on Bradesco's form, also offered to purchases, the post-dated cheque, the
// cheque) and the sale operation
// typed on their registers; the change account and the types' average-term range have no control on a screen.
void TDiaDistribuidora::cadastrosFinanceiros()
{
    TOperadorDia operador;
    {
        auto f = Tela<TFormGrupo_Conta>("formgrupo_conta");
        Clicar(f.get(), "tbNovo");
        Digitar(f.get(), "DBEditDescricao", QStringLiteral("OPERACIONAL"));
        Digitar(f.get(), "DBEditCodigo", QStringLiteral("OP"));
        Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("grupo de contas"));
        m_grupoContas = f->QueryCadastro[u"gc_id"].AsInteger();
    }
    m_contaVendas = cadastrarConta(QStringLiteral("VENDAS"), QStringLiteral("OP.1"), 0);
    m_contaTroco = cadastrarConta(QStringLiteral("TROCO"), QStringLiteral("OP.2"), 1);
    m_contaSuprimento = cadastrarConta(QStringLiteral("SUPRIMENTO DE CAIXA"), QStringLiteral("OP.3"), 4);
    {
        auto f = Tela<TFormTCxMV>("formtcxmv");
        Clicar(f.get(), "tbNovo");
        Digitar(f.get(), "DBEdit1", QStringLiteral("SUPRIMENTO DE CAIXA"));
        Digitar(f.get(), "DBEdit2", QStringLiteral("SU"));
        Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("tipo de movimento do suprimento"));
    }

    m_cobrancas << cadastrarCobranca(QStringLiteral("DINHEIRO"), QStringLiteral("DH"), QString(), true, false)
                << cadastrarCobranca(QStringLiteral("BOLETO"), QStringLiteral("BO"), QStringLiteral("237"), false, true);
    // The cheques kept in the portfolio (post-dated: their titles wait for the deposit) come first among the cheque
    // types, which the screens of received cheques take; a cheque at sight settles at once.
    const int preDatado =
        cadastrarCobranca(QStringLiteral("CHEQUE PRE-DATADO"), QStringLiteral("CH"), QString(), false, false);
    m_cobrancas << cadastrarCobranca(QStringLiteral("CHEQUE"), QStringLiteral("CH"), QString(), true, false)
                << preDatado;
    TQuery{QStringLiteral("update conf set confcontatroco = %1 where confempparcod = 1;"
                          "update tc set tcpzmediomin = 0, tcpzmediomax = 90 where tccod in (%2, %3, %4, %5)")
               .arg(m_contaTroco)
               .arg(cobranca(1))
               .arg(cobranca(2))
               .arg(cobranca(3))
               .arg(cobranca(4))}
        .ExecSQL();

    // The sale operation: fiscal and management stock, a receivable, own issue, sells to individuals, NF-e layout 1.
    cadastrarOperacoesFiscais({{500, QStringLiteral("VENDA"), QStringLiteral("VE"), QStringLiteral("NF"), m_contaVendas,
                                QStringLiteral("1"), 1, 2, [](QWidget* f) {
                                    Marcar(f, "DBCheckCpr", true);
                                    Marcar(f, "DBCheckEmissaoPropria", true);
                                    Marcar(f, "CheckVendeCPF", true);
                                }}});
}

int TDiaDistribuidora::cadastrarCobranca(const QString& descricao, const QString& sigla, const QString& banco,
                                         bool baixa, bool compra)
{
    TOperadorDia operador;
    auto f = Tela<TFormTC>("formtc");
    Clicar(f.get(), "tbNovo");
    Digitar(f.get(), "DBEdit1", descricao);
    Digitar(f.get(), "DBEdit2", sigla);
    Digitar(f.get(), "DBEdit3", banco);
    Marcar(f.get(), "DBCheckBaiDoc", baixa);
    Marcar(f.get(), "DBCheckLancCx", true);
    Marcar(f.get(), "DBCheckCom", true);
    Marcar(f.get(), "DBCheckDispCompra", compra);
    Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("tipo de cobrança ") + descricao);
    return f->QueryCadastro[u"tccod"].AsInteger();
}

int TDiaDistribuidora::cadastrarConta(const QString& descricao, const QString& codigo, int finalidade)
{
    TOperadorDia operador;
    auto f = Tela<TFormConta>("fincontas");
    Clicar(f.get(), "tbNovo");
    Digitar(f.get(), "DBEdit1", descricao);
    Digitar(f.get(), "DBEdit2", QString::number(m_grupoContas));
    Digitar(f.get(), "DBEdit3", codigo);
    Componente<TDBRadioGroup>(f.get(), "DBRadioGroup1")->Escolher(finalidade);
    Componente<TDBRadioGroup>(f.get(), "DBRadioGroup2")->Escolher(1); // variable
    Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("conta ") + descricao);
    return f->QueryCadastro[u"conta_id"].AsInteger();
}

void TDiaDistribuidora::cadastrarOperacoesFiscais(const QList<TOperacaoDia>& operacoes)
{
    TOperadorDia operador;
    auto f = Tela<TFormOpNF>("formopnf");
    for (const TOperacaoDia& o : operacoes) {
        Clicar(f.get(), "tbNovo");
        Digitar(f.get(), "DBEditCod", QString::number(o.codigo));
        Digitar(f.get(), "DBEditDes", o.descricao);
        Componente<TDBRadioGroup>(f.get(), "DBRGNatureza")->Escolher(o.natureza);
        Digitar(f.get(), "DBEditTipo", o.tipo);
        Componente<TDBRadioGroup>(f.get(), "DBRGStatus")->Escolher(o.status);
        Digitar(f.get(), "DBEditEsp", o.especie);
        Digitar(f.get(), "DBEditConta", QString::number(o.conta));
        Digitar(f.get(), "DBEditCentroCusto", QString::number(m_centroCusto));
        Digitar(f.get(), "EditLayout", o.layout);
        if (o.resto)
            o.resto(f.get());
        Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("operação %1").arg(o.codigo));
    }
}

// The drivers on the drivers' register (their CPF, municipality, commission category, licence) and each one's truck
// on the vehicles' register (plate in São Paulo, the company's).
void TDiaDistribuidora::frota()
{
    TOperadorDia operador;
    const struct {
        const char *nome, *caminhao, *placa;
        int documento;
    } frota[] = {{"JOSE MOTORISTA", "CAMINHAO 1", "ABC1234", 60}, {"PEDRO MOTORISTA", "CAMINHAO 2", "DEF5678", 61}};
    {
        auto f = Tela<TFormMot>("venmot");
        for (const auto& m : frota) {
            Clicar(f.get(), "tbNovo");
            Digitar(f.get(), "DBEditParCNPJCPF", Cpf(m.documento));
            Digitar(f.get(), "DBEditParDes", QString::fromLatin1(m.nome));
            Digitar(f.get(), "DBEditParMunCod", QString::number(SaoPaulo));
            Digitar(f.get(), "DBEditCR", QString::number(m_categoriaRepresentante));
            Digitar(f.get(), "DBEditCNHReg", QString::number(88000 + m.documento));
            Digitar(f.get(), "DBEditParDes", QString::fromLatin1(m.nome));
            Gravar(f.get(), f->QueryPar, operador, QString::fromLatin1(m.nome));
            m_motoristas << f->Codigo();
        }
    }
    auto f = Tela<TFormVeiculos>("formvei");
    for (int i = 0; i < 2; ++i) {
        Clicar(f.get(), "tbNovo");
        Digitar(f.get(), "DBEditDescricao", QString::fromLatin1(frota[i].caminhao));
        Digitar(f.get(), "DBEditPlaca", QString::fromLatin1(frota[i].placa));
        Digitar(f.get(), "DBEditUF", QStringLiteral("SP"));
        Digitar(f.get(), "DBEditMot", QString::number(m_motoristas.value(i)));
        Digitar(f.get(), "DBEditEmp", QStringLiteral("1"));
        Digitar(f.get(), "DBEditDescricao", QString::fromLatin1(frota[i].caminhao));
        Gravar(f.get(), f->QueryCadastro, operador, QString::fromLatin1(frota[i].caminhao));
        m_veiculos << f->QueryCadastro[u"veicod"].AsInteger();
    }
}

// The counter's defaults, on the configuration screen: the day's first client at sight, by bank slip, with the
// representative and the sale operation; orders not started as quotes. Ana sells at the counter too.
void TDiaDistribuidora::configurarBalcao()
{
    TOperadorDia operador;
    {
        TDMConf dm;
        auto f = std::make_unique<TFormConf>(&dm);
        f->show();
        f->tbAlterar->click();
        Digitar(f.get(), "conf_cli_pvvarejo", QString::number(cliente(1)));
        Digitar(f.get(), "conf_rca_pvvarejo", QString::number(representante()));
        Digitar(f.get(), "conf_opnf_pvvarejo", QStringLiteral("500"));
        Digitar(f.get(), "conf_pp_pvvarejo", QString::number(plano(1)));
        Digitar(f.get(), "conf_tc_pvvarejo", QString::number(cobranca(2)));
        // The retail order pays on the spot into the day's cash desk.
        Digitar(f.get(), "conf_cx_pvvarejo", QString::number(caixa()));
        Marcar(f.get(), "conf_efetiva_pvvarejo", true);
        Marcar(f.get(), "conf_usa_pv_orc", false);
        Gravar(f.get(), dm.QueryConf, operador, QStringLiteral("padrões do balcão"));
    }
    // The counter order routine is not on the menu panel the users screen marks.
    TQuery{QStringLiteral("insert into priv values ('%1', 'venpvbalcao', 'S', 'S', 'S'), ('%1', 'venpedvarejo', 'S', "
                          "'S', 'S');")
               .arg(QString::fromLatin1(operadora(0).login))}
        .ExecSQL();
}

} // namespace tavoren::cenario
