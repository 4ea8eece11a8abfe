#include "DadosDia.h"
#include "DiaDistribuidora.h"

#include "OperadorDia.h"
#include "TelasDia.h"
#include "framework/data/DataSet.h"
#include "products/pricebooks/UnFormLP.h"
#include "products/pricing/UnFormPreco.h"
#include "products/record/UnFormProduto.h"
#include "products/record/UnFormProdutoAlternativo.h"
#include "products/registers/UnCadastrosProduto.h"
#include "crm/commissions/UnFormCategoriasComissao.h"
#include "fiscalbooks/taxrules/UnRegistrosTributarios.h"
#include "sales/datamodule/UnDMVen.h"
#include "registers/small/UnFormApp.h"
#include "registers/small/UnFormTipoForn.h"
#include "registers/suppliers/UnFormForn.h"

#include <stdexcept>

namespace tavoren::cenario {

namespace {

// The unit's EAN-13 printed on each product: "78900000" and the product's number, and its check digit.
QString CodigoBarrasUnidade(int p)
{
    const QString doze = QStringLiteral("78900000%1").arg(p, 4, 10, QLatin1Char('0'));
    int soma = 0;
    for (int i = 0; i < 12; ++i)
        soma += doze[i].digitValue() * (i % 2 ? 3 : 1);
    return doze + QString::number((10 - soma % 10) % 10);
}

} // namespace

// The products typed on their registers: the brand, department, box unit and application, the supplier, the two
// price books, each product with its unit packaging, main supplier and stock row in the company (the retail
// register), its box of 12 (the alternative packagings), and its prices in both books (the pricing screen). Before
// them what the installation brings, for which no register screen is built.
int TDiaDistribuidora::cadastrarFornecedor(const QString& cnpj12, const QString& ie, const QString& nome,
                                           const QString& fantasia)
{
    TOperadorDia operador;
    auto f = Tela<TFormForn>("formforn");
    Clicar(f.get(), "tbNovo");
    Digitar(f.get(), "DBEditParCNPJCPF", ComDigitos(cnpj12));
    Digitar(f.get(), "DBEdit2", ie);
    Digitar(f.get(), "DBEditParDes", nome);
    Digitar(f.get(), "DBEditParFan", fantasia);
    Digitar(f.get(), "DBEditParRua", QStringLiteral("AVENIDA INDUSTRIAL, 500"));
    Digitar(f.get(), "DBEditParBai", QStringLiteral("DISTRITO"));
    Digitar(f.get(), "DBEdit13", QStringLiteral("02000000"));
    Digitar(f.get(), "DBEditMunCod", QString::number(SaoPaulo));
    Digitar(f.get(), "DBEditPaisCod", QStringLiteral("1058"));
    Digitar(f.get(), "DBEditParDDDFone", QStringLiteral("11"));
    Digitar(f.get(), "DBEditParFone", QStringLiteral("33334444"));
    Digitar(f.get(), "DBEdit12", QStringLiteral("IN"));
    Digitar(f.get(), "DBEdit4", QStringLiteral("7"));
    Digitar(f.get(), "DBEdit3", QStringLiteral("30"));
    Digitar(f.get(), "DBEdit28", QString::number(cobranca(2))); // billed by bank slip
    Digitar(f.get(), "DBEditParDes", nome);
    Gravar(f.get(), f->QueryPar, operador, QStringLiteral("fornecedor"));
    // Its sales (CFOP 5102) enter the company as purchases for resale (1102): typed once the supplier is saved.
    Clicar(f.get(), "tbAlterar");
    Digitar(f.get(), "EditCFOPCod", QStringLiteral("5102"));
    Digitar(f.get(), "EditCFOPCodEnt", QStringLiteral("1102"));
    Tecla(f.get(), "EditCFOPCodEnt", Qt::Key_Return);
    Gravar(f.get(), f->QueryPar, operador, QStringLiteral("CFOP reverso do fornecedor"));
    m_fornecedores << f->Codigo();
    return f->Codigo();
}

void TDiaDistribuidora::cadastrarProdutos()
{
    TOperadorTextos operador;
    InstalarCadastrosProduto();
    // The installation brings the products' PIS/COFINS situation '01' under the company's regime. The tax groups:
    // in state 18 %, interstate 12 %; the products' commission category.
    m_grupoEstado = grupoTributacao(QStringLiteral("TRIBUTADO 18"), QStringLiteral("18,00"), QStringLiteral("5102"));
    m_grupoInterestadual =
        grupoTributacao(QStringLiteral("INTERESTADUAL 12"), QStringLiteral("12,00"), QStringLiteral("6102"));
    {
        InstalarCategoriasComissao();
        TDMVen vendas;
        m_categoriaProduto = CadastroVen("formce", QStringLiteral("GERAL"), operador, {{"DBEdit2", QStringLiteral("G")}});
    }

    // The brand, the department, the box's unit (the unit 'UN' comes with the installation), the application.
    const QString marca = Cadastrar("formmarca", {{"DBEdit1", QStringLiteral("ORVANE")}}, operador,
                                    QStringLiteral("marca"));
    const QString departamento = Cadastrar("formdepp", {{"DBEdit3", QStringLiteral("MERCEARIA")}}, operador,
                                           QStringLiteral("departamento"));
    const QString caixa = Cadastrar("formunidade", {{"DBEdit2", QStringLiteral("CX")}, {"DBEdit1", QStringLiteral("CAIXA")}},
                                    operador, QStringLiteral("unidade"));
    QString aplicacao;
    {
        auto f = Tela<TFormApp>("formapp");
        Clicar(f.get(), "tbNovo");
        Digitar(f.get(), "DBEdit3", QStringLiteral("ALIMENTOS"));
        Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("aplicação"));
        aplicacao = f->QueryCadastro[u"appcod"].AsString();
    }

    // The supplier the products are bought from, an industry in São Paulo.
    int fornecedor = 0;
    {
        auto t = Tela<TFormTipoForn>("formtipoforn");
        Clicar(t.get(), "tbNovo");
        Digitar(t.get(), "DBEdit1", QStringLiteral("IN"));
        Digitar(t.get(), "DBEdit2", QStringLiteral("INDUSTRIA"));
        Gravar(t.get(), t->QueryCadastro, operador, QStringLiteral("tipo de fornecedor"));
        fornecedor = cadastrarFornecedor(QStringLiteral("533114220001"), QStringLiteral("533114222005"),
                                         QStringLiteral("ORVANE ALIMENTOS INDUSTRIA LTDA"),
                                         QStringLiteral("ORVANE ALIMENTOS"));
    }

    // Two price books of the company: São Paulo and Rio de Janeiro.
    {
        auto f = Tela<TFormLP>("formlp");
        for (const auto& [descricao, uf] : {std::pair{"LIVRO SP", "SP"}, std::pair{"LIVRO RJ", "RJ"}}) {
            Clicar(f.get(), "tbNovo");
            Digitar(f.get(), "DBEdit1", QString::fromLatin1(descricao));
            Digitar(f.get(), "DBEditEmpCod", QStringLiteral("1"));
            Digitar(f.get(), "DBEdit6", QString::fromLatin1(uf));
            Digitar(f.get(), "DBEdit2", QStringLiteral("0"));
            Gravar(f.get(), f->QueryLP, operador, QString::fromLatin1(descricao));
            m_livros << f->QueryLP[u"lpcod"].AsInteger();
        }
    }

    // Each product with its unit for sale, its main supplier and its stock row in the company.
    {
        auto f = Tela<TFormProduto>("formproduto");
        for (int p = 1; p <= Produtos; ++p) {
            Clicar(f.get(), "tbNovo");
            Digitar(f.get(), "DBEditProdes", QStringLiteral("PRODUTO %1").arg(p));
            Digitar(f.get(), "DBEditProref", QStringLiteral("R-%1").arg(p, 2, 10, QLatin1Char('0')));
            Digitar(f.get(), "DBEditMarca", marca);
            Digitar(f.get(), "DBEditAppCod", aplicacao);
            Digitar(f.get(), "DBEditCECod", QString::number(m_categoriaProduto));
            Digitar(f.get(), "DBEditDepp", departamento);
            Digitar(f.get(), "DBEditUVEDes", QStringLiteral("UNIDADE"));
            Digitar(f.get(), "DBEditUVEUN", QStringLiteral("UN"));
            Digitar(f.get(), "DBEditUVEMult", QStringLiteral("1"));
            Digitar(f.get(), "DBEditUVEPesoLiq", QStringLiteral("0,9"));
            Digitar(f.get(), "DBEditUVEPesoBruto", QStringLiteral("1"));
            Digitar(f.get(), "DBEditUVEVolume", QStringLiteral("1"));
            Digitar(f.get(), "DBEditUVECodBar", CodigoBarrasUnidade(p));
            Digitar(f.get(), "DBEditFPEForCod", QString::number(fornecedor));
            Digitar(f.get(), "DBEditFPECodProForn", QStringLiteral("OA-%1").arg(p));
            Digitar(f.get(), "DBEditFPEMult", QStringLiteral("12")); // the supplier delivers in boxes of 12
            Digitar(f.get(), "DBEditFPEQtMaster", QStringLiteral("12"));
            Digitar(f.get(), "DBEditNCM", QLatin1String(p % 2 ? "10063021" : "07133319"));
            Digitar(f.get(), "DBEditEstQtdeMin", QStringLiteral("48")); // four boxes
            Digitar(f.get(), "DBEditEstQtdePontoPed", QStringLiteral("60"));
            Digitar(f.get(), "DBEditPisCofins_cst", QStringLiteral("01"));
            Digitar(f.get(), "DBEditProdes", QStringLiteral("PRODUTO %1").arg(p));
            Gravar(f.get(), f->DM->QPro, operador, QStringLiteral("produto %1").arg(p));
            m_produtos << f->DM->CodigoProduto();
        }
    }

    // Each product's box of 12, kept but not sold by the box.
    {
        auto f = Tela<TFormProdutoUVE>("formprodutouve");
        for (int p = 1; p <= Produtos; ++p) {
            EscolherRegistro(operador, QStringLiteral("procod"), produto(p));
            Clicar(f.get(), "tbBuscar");
            if (f->DM->CodigoProduto() != produto(p))
                throw std::runtime_error(QStringLiteral("produto %1 não encontrado nas embalagens").arg(p).toStdString());
            Clicar(f.get(), "tbAlterar");
            Digitar(f.get(), "EditUVEDes", QStringLiteral("CAIXA 12"));
            Digitar(f.get(), "EditUVEUn", caixa);
            Digitar(f.get(), "EditUVEMult", QStringLiteral("12"));
            Digitar(f.get(), "EditUVEPesoLiq", QStringLiteral("11"));
            Digitar(f.get(), "EditUVEPesoBruto", QStringLiteral("12"));
            Digitar(f.get(), "EditUVEVolume", QStringLiteral("1"));
            Digitar(f.get(), "EditUVEDispVen", QStringLiteral("N"));
            Tecla(f.get(), "EditUVEDispFV", Qt::Key_Return);
            operador.mensagens.clear();
            Clicar(f.get(), "tbGravar");
            if (f->DM->QPro.IsEditing() || operador.mensagens.size() > 1)
                throw std::runtime_error(QStringLiteral("caixa do produto %1 não gravada: %2")
                                             .arg(p)
                                             .arg(operador.mensagens.join(QStringLiteral(" / ")))
                                             .toStdString());
        }
    }

    // The products' two NCMs on their register (the installation brings none; the taxation lists the registered
    // ones), then the taxation by NCM from São Paulo to each book's state.
    {
        auto f = Tela<TFormNCM>("formncm");
        for (const auto& [ncm, descricao] : {std::pair{"10063021", "ARROZ SEMIBRANQUEADO OU BRANQUEADO, POLIDO"},
                                             std::pair{"07133319", "FEIJAO COMUM, SECO, EM GRAOS"}}) {
            Clicar(f.get(), "tbNovo");
            Digitar(f.get(), "DBEdit2", QString::fromLatin1(ncm));
            Digitar(f.get(), "DBEdit1", QString::fromLatin1(descricao));
            Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("NCM ") + QString::fromLatin1(ncm));
        }
    }
    tributacaoPorNCM({QStringLiteral("10063021"), QStringLiteral("07133319")},
                     {{QStringLiteral("SP"), m_grupoEstado}, {QStringLiteral("RJ"), m_grupoInterestadual}});

    // ---- Not on the registers: the stock row's in-state and interstate tax groups (the retail register shows no
    // tax group, and the per-state taxation register is not built).
    QStringList codigos;
    for (int c : m_produtos)
        codigos << QString::number(c);
    TQuery grupos{QStringLiteral("update est set estgtcode = :0, estgtcodi = :1 where estempparcod = 1 and "
                                 "estprocod = any(cast(:2 as integer[]))")};
    grupos.SetParams(QVariantList{m_grupoEstado, m_grupoInterestadual, QStringLiteral("{") + codigos.join(u',') + u'}'});
    grupos.ExecSQL();

    // The prices in each book on the pricing screen: the price in force, the discount allowed, the book offering
    // the product (marked). Rio's book 10 % above São Paulo's.
    {
        auto f = Tela<TFormPreco>("formpreco");
        for (int i = 1; i <= 2; ++i) {
            Digitar(f.get(), "EditLPCod", QString::number(livro(i)));
            Componente(f.get(), "EditProCod")->setFocus();
            Clicar(f.get(), "bbSel");
            Clicar(f.get(), "tbAlterar");
            if (f->Consultando() || f->QueryPro.RecordCount() != Produtos)
                throw std::runtime_error(QStringLiteral("precificação do livro %1: %2 produtos")
                                             .arg(livro(i))
                                             .arg(f->QueryPro.RecordCount())
                                             .toStdString());
            for (int p = 1; p <= Produtos; ++p) {
                f->QueryPro.Locate(QStringLiteral("procod"), produto(p));
                Coluna(f->DBGrid2, "precovlvendaatual");
                operador.textos << Decimal(PrecoProduto(p) * (i == 1 ? 1.0 : 1.1));
                Tecla(f.get(), "DBGrid2", Qt::Key_F9);
                Coluna(f->DBGrid2, "precodesc");
                operador.textos << QStringLiteral("5");
                Tecla(f.get(), "DBGrid2", Qt::Key_F9);
                Tecla(f.get(), "DBGrid2", Qt::Key_F3);
            }
            operador.mensagens.clear();
            Clicar(f.get(), "tbGravar");
            if (!f->Consultando())
                throw std::runtime_error(QStringLiteral("preços do livro %1 não gravados: %2")
                                             .arg(livro(i))
                                             .arg(operador.mensagens.join(QStringLiteral(" / ")))
                                             .toStdString());
        }
    }
    // What the screens wrote, as the later steps need it: each product offered in both books with the discount, its
    // box kept but not sold.
    conferir(QStringLiteral("preços oferecidos com desconto 5"),
             valor(QStringLiteral("select count(*) from preco where precodisp = 'S' and precodesc = 5")),
             QString::number(2 * Produtos));
    conferir(QStringLiteral("caixas de 12 fora da venda"),
             valor(QStringLiteral("select count(*) from uve where uvetipo = 'A' and uveun = 'CX' and uvemult = 12 and "
                                  "uvedispven = 'N'")),
             QString::number(Produtos));
}

void TDiaDistribuidora::estoqueInicial()
{
    // The morning's stock arrives through the stock movement service in each product's unit packaging: the last
    // three products with only a few units.
    QString entradas;
    for (int p = 1; p <= Produtos; ++p)
        entradas += QStringLiteral("select f_insert_estmv(1, %1, (select uvecod from uve where uveprocod = %1 and "
                                   "uvetipo = 'P'), 'UNIDADE', 'UN', 1, 'E', 'GC', %2, 'ENTRADA DA MANHA', "
                                   "'ESTOQUE INICIAL', 0, 2);")
                        .arg(produto(p))
                        .arg(p > Produtos - 3 ? 5 : 100000);
    TQuery{entradas}.ExecSQL();
}

} // namespace tavoren::cenario
