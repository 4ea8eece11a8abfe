/*
 * Defines the register of department sections, whose key is the department plus a number counted
 * inside it. The user picks the department, and ModeloSecE sets the number in AntesAplicar, just
 * before the new row is written. The form follows the dataset's state so that the department can
 * be chosen while inserting but not changed on an existing section.
 */
#include "UnFormSecE.h"

#include "framework/data/EventosConsulta.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

int NumeroNovaSecao(int Departamento)
{
    // The lock has to come before the maximum is read. A second save for the same department waits
    // here until the first transaction ends; reading first would let both find 7 and both take 8.
    ExecutarComando(QStringLiteral("select depecod from depe where depecod = :0 for update"), Departamento);
    // With no section yet, max gives null, toInt turns it into 0 and the result is 1.
    return AbrirConsultaValor(QStringLiteral("select max(sececod) from sece where secedepecod=:0"), Departamento).toInt()
           + 1;
}

// There is no sequence, because one would count across departments; the number comes from
// AntesAplicar instead.
ModeloSecE::ModeloSecE(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("sece"),
                         .ChaveUnica = {QStringLiteral("secedepecod"), QStringLiteral("sececod")},
                         .CampoChave = QStringLiteral("sececod"),
                         .CampoDescricao = QStringLiteral("secedes"),
                         .Substantivo = QStringLiteral("a Seção da Empresa"),
                         .SQLListagem = QStringLiteral("select sececod,secedes from sece order by secedes"),
                         .SQLBusca = QStringLiteral("select secedepecod,sececod,secedes from sece where secedes like :0 "
                                                    "order by secedes"),
                         .TituloListagem = QStringLiteral("Seções da Empresa"),
                         .BuscaLimitada = false,
                         .CampoFoco = QStringLiteral("secedepecod")})
{
}

void ModeloSecE::AntesAplicar(TDataSet& DataSet)
{
    // A changed or deleted section keeps the number it already has.
    if (DataSet.UpdateStatus() != TUpdateStatus::usInserted)
        return;
    const int numero = NumeroNovaSecao(DataSet[u"secedepecod"].AsInteger());
    if (DataSet[u"sececod"].AsInteger() != numero)
        Completar([numero](TDataSet& d) { d[u"sececod"].SetAsInteger(numero); });
}

const TDeclaracaoTela& DeclaracaoFormSecE()
{
    static const TDeclaracaoTela t{
        Tela("FormSecE", "Manutenção de Seções de Empresas").Dimensoes(560, 260),
        Campo("DBEdit2", "secedepecod", "Departamento").Exibicao("0000").Obrigatorio().LarguraMaxima(80)
            .Lookup(Lookups::Departamento, "bbDepE", {{"EditDepeDes", 3}}),
        Linha(),
        Campo("DBEdit1", "sececod", "Código").Exibicao("0000").SomenteLeitura().LarguraMaxima(80),
        Espaco(),
        Linha(),
        Campo("DBEdit3", "secedes", "Descrição").Colunas(4).Tamanho(40).Obrigatorio()
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }),
    };
    return t;
}

TFormSecE::TFormSecE(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormSecE(), QStringLiteral("SEÇÕES DE EMPRESAS"), parent)
{
    DefinirAjudaBotao(this, 26);
    PageControl2->setTabText(0, QStringLiteral("Seções de Empresas"));
    CriarModelo<ModeloSecE>();
    // The key has two parts: :0 is the department and :1 the section number, the order of
    // ChaveUnica.
    ProtegerExclusao(QStringLiteral("select funsececod from fun where funsecedepecod= :0 and funsececod= :1 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Seção da Empresa está sendo utilizada em Funcionários!"));
    // The handler already installed is captured before being replaced and runs first, so its work
    // is kept.
    DsCadastro.OnStateChange = [this, base = DsCadastro.OnStateChange](TDataSource& s) {
        base(s);
        DsCadastroEstadoMudou();
    };
    // Sets the controls for the present state, since the handler only hears later changes.
    DsCadastroEstadoMudou();
}

void TFormSecE::DsCadastroEstadoMudou()
{
    const TDataSetState estado = QueryCadastro.State();
    if (auto* codigo = Componentes.Controle<TDBEdit>(QStringLiteral("DBEdit2")))
        codigo->setReadOnly(estado == TDataSetState::dsEdit);
    if (QWidget* botao = Componentes.Controle(QStringLiteral("bbDepE")))
        botao->setEnabled(estado == TDataSetState::dsInsert);
}

} // namespace tavoren
