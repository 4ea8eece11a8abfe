// Registers the day and the weeks type on their screens instead of SQL, shared by every week: the invoice numbering
// of a layout and the moving of an operation between layouts, the tax groups and the taxation by NCM, the
// representatives' commission rates per product category, the transfer taxation of a pair of companies and the
// users' rights on routines of the menu panel.
#include "DadosDia.h"
#include "DiaDistribuidora.h"
#include "OperadorDia.h"
#include "TelasDia.h"

#include "config/UnFormUsr.h"
#include "crm/commissions/UnFormCRCE.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosFormulario.h"
#include "fiscalbooks/taxrules/UnFormGT.h"
#include "fiscalbooks/taxrules/UnFormTribPro.h"
#include "fiscalbooks/taxrules/UnTribEmpTransf.h"
#include "invoicing/billing/UnFormEL.h"

#include <QListWidget>
#include <QScopeGuard>
#include <QTreeWidget>

namespace tavoren::cenario {

namespace {

// The office's administrator at the register for the step, whoever was logged in before (a workstation's operator
// may lack the register's rights); that login back afterwards.
class TNoEscritorio {
public:
    TNoEscritorio() : m_login(Sessao().Login), m_usuario(Sessao().Usuario), m_numero(Sessao().Numero) { NoEscritorio(); }
    ~TNoEscritorio()
    {
        Sessao().Login = m_login;
        Sessao().Usuario = m_usuario;
        Sessao().Numero = m_numero;
    }

private:
    QString m_login;
    int m_usuario;
    qint64 m_numero;
};

} // namespace

void TDiaDistribuidora::digitarEmpresa(QWidget* f, const QString& cnpj, const QString& ie, const QString& razao,
                                       const QString& fantasia, const QString& rua, bool filial)
{
    Digitar(f, "DBEditParCNPJCPF", cnpj);
    Digitar(f, "DBEditParIE", ie);
    Digitar(f, "DBEditParDes", razao);
    Digitar(f, "DBEditParFan", fantasia);
    Digitar(f, "DBEditParRua", rua);
    Digitar(f, "DBEditParBai", QStringLiteral("CENTRO"));
    Digitar(f, "DBEditParMunCod", QString::number(SaoPaulo));
    Digitar(f, "DBEditParCEP", QStringLiteral("01001-000"));
    Digitar(f, "DBEditParPais", QStringLiteral("1058"));
    Componente<TDBRadioGroup>(f, "DBRgStatus")->Escolher(filial ? 1 : 0);
    if (filial)
        Digitar(f, "DBEditMatriz", QStringLiteral("1"));
    Digitar(f, "DBEditRegTrib", QStringLiteral("1"));
    Digitar(f, "DBEditParFan", fantasia);
}

// "Sequencia de notas fiscais" (TFormEL, "formel"): "Novo", the layout, the last number used and the series, each
// operation that prints with the layout typed in the entry line ("Vende Para CPF" N, Enter), "Gravar" (the number
// through the numbering function, the operations in the same transaction).
void TDiaDistribuidora::numeracaoNotas(int layout, int numero, const QString& serie, const QList<int>& operacoes)
{
    TNoEscritorio escritorio;
    TOperadorDia operador;
    auto f = Tela<TFormEL>("formel");
    Clicar(f.get(), "tbNovo");
    if (f->QueryEL.State() != TDataSetState::dsInsert)
        throw std::runtime_error(QStringLiteral("sequência do layout %1: \"Novo\" não abriu: %2")
                                     .arg(layout)
                                     .arg(operador.mensagens.join(QStringLiteral(" / ")))
                                     .toStdString());
    Digitar(f.get(), "DBEditLayout", QString::number(layout));
    f->DBEditNumero->setFocus();
    Digitar(f.get(), "DBEditNumero", QString::number(numero));
    Digitar(f.get(), "DBEditSerie", serie);
    for (int operacao : operacoes) {
        Digitar(f.get(), "EditCodOPNF", QString::number(operacao));
        f->EditVCPF->setFocus(); // leaving the code
        Digitar(f.get(), "EditVCPF", QStringLiteral("N"));
        QTest::keyClick(f->EditVCPF, Qt::Key_Return);
    }
    Gravar(f.get(), f->QueryEL, operador, QStringLiteral("sequência do layout %1").arg(layout));
    const QString gravada = valor(QStringLiteral("select elnfnum || '/' || elnfserie from el where elempparcod = 1 and "
                                                 "ellaycod = :0"),
                                  layout);
    if (gravada != QStringLiteral("%1/%2").arg(numero).arg(serie))
        throw std::runtime_error(QStringLiteral("sequência do layout %1 gravada como \"%2\": %3")
                                     .arg(layout)
                                     .arg(gravada, operador.mensagens.join(QStringLiteral(" / ")))
                                     .toStdString());
}

void TDiaDistribuidora::MarcarRotinas(TFormUsr* f, const QStringList& rotinas)
{
    for (const QString& rotina : rotinas) {
        // The node's caption as the tree shows it: the routine's shortcut and its name on the menu panel.
        const QString legenda =
            AbrirConsultaValor(QStringLiteral("select menuatalho || '-' || menudes from menu where menuform = :0 and "
                                              "menuativo = 'S' order by menucod limit 1"),
                               rotina)
                .toString();
        const QList<QTreeWidgetItem*> nos =
            f->TreeView1->findItems(legenda, Qt::MatchExactly | Qt::MatchRecursive);
        if (legenda.isEmpty() || nos.size() != 1)
            throw std::runtime_error(QStringLiteral("rotina %1 (\"%2\") %3 vez(es) na árvore do cadastro de usuários")
                                         .arg(rotina, legenda)
                                         .arg(nos.size())
                                         .toStdString());
        f->TreeView1->setFocus();
        f->TreeView1->setCurrentItem(nos.first());
        if (!NoMarcado(nos.first()))
            QTest::keyClick(f->TreeView1, Qt::Key_Space);
        if (!NoMarcado(nos.first()))
            throw std::runtime_error(QStringLiteral("rotina %1 não marcada no cadastro de usuários").arg(rotina).toStdString());
        for (int i = 0; i < f->ChkListUsu->count(); ++i)
            f->ChkListUsu->item(i)->setCheckState(Qt::Checked);
    }
}

void TDiaDistribuidora::direitosRotinas(const QByteArray& login, const QStringList& rotinas)
{
    TNoEscritorio escritorio;
    TOperadorDia operador;
    auto f = Tela<TFormUsr>("formusr");
    EscolherRegistro(operador, QStringLiteral("usulogin"), QString::fromLatin1(login));
    Clicar(f.get(), "tbBuscar");
    if (f->QueryUsr[u"usulogin"].AsString() != QLatin1String(login))
        throw std::runtime_error(QStringLiteral("usuário %1 não encontrado no cadastro: %2")
                                     .arg(QString::fromLatin1(login), operador.mensagens.join(QStringLiteral(" / ")))
                                     .toStdString());
    Clicar(f.get(), "tbAlterar");
    MarcarRotinas(f.get(), rotinas);
    Gravar(f.get(), f->QueryUsr, operador, QStringLiteral("direitos de ") + QString::fromLatin1(login));
}

// The operator who, asked what to do with a row already listed, removes it ("&Excluir", then sure).
class TOperadorExclui : public TOperadorDia {
public:
    int ExibirMensagem(TFormMens& f, const TMensagemExibida& m) override
    {
        if (m.tipo & tmAlterarExcluir) {
            mensagens << m.mensagem;
            return mrNo;
        }
        return TOperadorDia::ExibirMensagem(f, m);
    }
};

// On "Sequencia de notas fiscais": the layout holding the operation found by "Buscar", "Alterar", the operation's
// row double-clicked and removed, "Gravar"; then the new layout found, "Alterar", the operation typed with its
// "Vende Para CPF" as it was, Enter, "Gravar". The screen refuses an operation that another layout still holds.
void TDiaDistribuidora::moverOperacao(int operacao, int layout)
{
    TNoEscritorio escritorio;
    const int atual = valor(QStringLiteral("select eollaycod from eol where eolempparcod = 1 and eolopnfcod = :0"),
                            operacao)
                          .toInt();
    if (atual == layout)
        return;
    QString cpf = valor(QStringLiteral("select eol_vende_cpf from eol where eolempparcod = 1 and eolopnfcod = :0"),
                        operacao)
                      .trimmed();
    if (cpf.isEmpty())
        cpf = QStringLiteral("N");
    TOperadorExclui operador;
    auto f = Tela<TFormEL>("formel");
    const auto alterar = [&](int l) {
        EscolherRegistro(operador, QStringLiteral("cod"), l);
        f->tbBuscar->click();
        if (f->Layout() != l)
            throw std::runtime_error(QStringLiteral("sequência do layout %1 não encontrada").arg(l).toStdString());
        f->tbAlterar->click();
    };
    const QString oque = QStringLiteral("operação %1 do layout %2 para o %3").arg(operacao).arg(atual).arg(layout);
    if (atual > 0) {
        alterar(atual);
        if (!f->QueryEOL.Locate(QStringLiteral("eolopnfcod"), operacao))
            throw std::runtime_error((oque + QStringLiteral(": não listada")).toStdString());
        f->DBGridCPDblClick();
        Gravar(f.get(), f->QueryEL, operador, oque);
    }
    alterar(layout);
    Digitar(f.get(), "EditCodOPNF", QString::number(operacao));
    f->EditVCPF->setFocus(); // leaving the code
    Digitar(f.get(), "EditVCPF", cpf);
    QTest::keyClick(f->EditVCPF, Qt::Key_Return);
    Gravar(f.get(), f->QueryEL, operador, oque);
    if (valor(QStringLiteral("select eollaycod from eol where eolempparcod = 1 and eolopnfcod = :0"), operacao).toInt()
        != layout)
        throw std::runtime_error(
            (oque + QStringLiteral(": não gravada: ") + operador.mensagens.join(QStringLiteral(" / "))).toStdString());
}

// "Manutenção de Comissões": the representative category shown, "Alterar", each product category typed with the
// company, the rate and its limits (0 to the rate), the entry kept, "Gravar" (the rates the orders save derived
// from them).
void DigitarComissoes(TFormCRCE& f, TOperadorDia& operador, int categoriaRepresentante,
                      const QList<int>& categoriasProduto, double taxa)
{
    f.MostrarCategoria(categoriaRepresentante);
    Clicar(&f, "tbAlterar");
    const QString texto = QString::number(taxa, 'f', 2).replace(u'.', u',');
    for (int ce : categoriasProduto) {
        Digitar(&f, "EditCE", QString::number(ce));
        Digitar(&f, "EditEmpresa", QStringLiteral("1"));
        f.EditEmpresaExit();
        Digitar(&f, "EditPercCom", texto);
        Digitar(&f, "EditPercMin", QStringLiteral("0"));
        Digitar(&f, "EditPercMax", texto);
        f.GravarEntrada();
    }
    if (!f.tbGravarClick())
        throw std::runtime_error(QStringLiteral("comissões da categoria %1 não gravadas: %2")
                                     .arg(categoriaRepresentante)
                                     .arg(operador.mensagens.join(QStringLiteral(" / ")))
                                     .toStdString());
}

void TDiaDistribuidora::comissoesProdutos(int categoriaRepresentante, const QList<int>& categoriasProduto, double taxa)
{
    TNoEscritorio escritorio;
    TOperadorDia operador;
    auto f = Tela<TFormCRCE>("formcrce");
    DigitarComissoes(*f, operador, categoriaRepresentante, categoriasProduto, taxa);
}

// "Tributação de Transferência entre Filiais" (TFormTribEmpTransf, "formtribtransf"): the origin company chosen in
// the upper grid, the destination's row in the lower one given its main operation; the posted row is written.
void TDiaDistribuidora::tributacaoTransferencia(int origem, int destino, int operacao)
{
    TNoEscritorio escritorio;
    TOperadorDia operador;
    auto f = Tela<TFormTribEmpTransf>("formtribtransf");
    if (!f->QEmp.Locate(QStringLiteral("parcod"), origem) ||
        !f->QTribTransf.Locate(QStringLiteral("dest_parcod"), destino))
        throw std::runtime_error(QStringLiteral("tributação de transferência: o par %1 -> %2 não está na tela")
                                     .arg(origem)
                                     .arg(destino)
                                     .toStdString());
    f->QTribTransf.Edit();
    f->QTribTransf.FieldByName(QStringLiteral("princ_opnfcod")).SetValue(operacao);
    f->QTribTransf.Post();
}

// "Manutenção de Grupos de Tributações" (TFormGT, "formgt"): "Novo", the description, the contributor's base
// modality, rate, reduction, CFOP and CST and the non-contributor's the same, "Gravar"; the code the register drew.
int TDiaDistribuidora::grupoTributacao(const QString& descricao, const QString& aliquota, const QString& cfop)
{
    const QString cst = QStringLiteral("000");
    TNoEscritorio escritorio;
    TOperadorDia operador;
    auto f = Tela<TFormGT>("formgt");
    Clicar(f.get(), "tbNovo");
    Digitar(f.get(), "DBEditDes", descricao);
    constexpr int valorOperacao = 3; // "3 - Valor da Operação (Valor)"
    Escolher(f.get(), "ComboModalidade", valorOperacao);
    Digitar(f.get(), "DBEditAliq", aliquota);
    Digitar(f.get(), "DBEditRed", QStringLiteral("0,00"));
    Digitar(f.get(), "DBEditCFOP", cfop);
    Digitar(f.get(), "DBEditCST", cst);
    Escolher(f.get(), "ComboModalidadeNC", valorOperacao);
    Digitar(f.get(), "DBEditNCAliq", aliquota);
    Digitar(f.get(), "DBEditNCRed", QStringLiteral("0,00"));
    Digitar(f.get(), "DBEditNCCFOP", cfop);
    Digitar(f.get(), "DBEditNCCST", cst);
    Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("grupo de tributação %1").arg(descricao));
    return f->QueryCadastro[u"gtcod"].AsInteger();
}

// "Tributação" (TFormTrib, "formtrib"): "Selecionar", "Alterar", for each NCM its rows from São Paulo to each state
// given the group, "Gravar". The screen may close itself: freed through its guard.
void TDiaDistribuidora::tributacaoPorNCM(const QStringList& ncms, const QList<std::pair<QString, int>>& grupoPorUF)
{
    TNoEscritorio escritorio;
    TOperadorDia operador;
    QPointer<TFormTrib> t = Abrir<TFormTrib>("formtrib");
    const auto fechar = qScopeGuard([&t] { delete t.data(); });
    t->tbSelecionar->click();
    t->tbAlterar->click();
    for (const QString& ncm : ncms) {
        if (!t->QueryProdutos.Locate(QStringLiteral("ncmnum"), ncm))
            throw std::runtime_error(QStringLiteral("NCM %1 fora da tributação").arg(ncm).toStdString());
        for (const auto& [uf, grupo] : grupoPorUF) {
            if (!t->QueryRegras.Locate(QStringLiteral("uforig;ufdest"), QVariantList{QStringLiteral("SP"), uf}))
                throw std::runtime_error(
                    QStringLiteral("NCM %1: nenhuma linha de SP para %2 na tributação").arg(ncm, uf).toStdString());
            t->QueryRegras.Edit();
            t->QueryRegras[u"gtcod"].SetAsInteger(grupo);
            t->QueryRegras.Post();
        }
    }
    if (!t->tbGravarClick())
        throw std::runtime_error(QStringLiteral("tributação por NCM não gravada: %1")
                                     .arg(operador.mensagens.join(QStringLiteral(" / ")))
                                     .toStdString());
}

} // namespace tavoren::cenario
