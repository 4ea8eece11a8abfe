/*
 * Defines the credit-protection register: a model for table pcred, a declaration whose radio group
 * stores a short code, and a form that refuses to delete an entry in use.
 */
#include "UnFormPCred.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

// pcredcod is the key and takes its value from seq_pcred. Listing and search both sort by
// description.
ModeloPCred::ModeloPCred(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("pcred"),
                         .ChaveUnica = {QStringLiteral("pcredcod")},
                         .Sequencia = QStringLiteral("seq_pcred"),
                         .CampoChave = QStringLiteral("pcredcod"),
                         .CampoDescricao = QStringLiteral("pcreddes"),
                         .Substantivo = QStringLiteral("a Proteção ao Crédito"),
                         .SQLListagem = QStringLiteral("select pcredcod,pcreddes from pcred order by pcreddes"),
                         .SQLBusca = QStringLiteral("select pcredcod,pcreddes from pcred where pcreddes like :0 order "
                                                    "by pcreddes")})
{
}

const TDeclaracaoTela& DeclaracaoFormPCred()
{
    // The two lists of the radio group pair by position: choosing "Govern." stores GO and
    // "Privado" stores PR. Adding or moving an entry means changing both lists alike, and a stored
    // code must fit the size of 2.
    static const TDeclaracaoTela t{
        Tela("FormPCred", "Manutenção de Proteções ao Crédito").Dimensoes(560, 280),
        Campo("DBEdit1", "pcredcod", "Código").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEdit2", "pcreddes", "Descrição").Colunas(3).Tamanho(40).Obrigatorio(),
        Linha(),
        Opcoes("DBRadioGroup1", "pcredorg", "Órgão").Colunas(2).Itens({"Govern.", "Privado"}, {"GO", "PR"})
            .Tamanho(2).Fixo(),
    };
    return t;
}

TFormPCred::TFormPCred(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormPCred(), QStringLiteral("PROTEÇÕES AO CRÉDITO"), parent)
{
    CriarModelo<ModeloPCred>();
    DefinirAjudaBotao(this, 51);
    PageControl2->setTabText(0, QStringLiteral("Proteções ao Crédito"));
    // The entry's code is bound to :0, and one client row in clipcred that carries it is enough to
    // refuse.
    ProtegerExclusao(QStringLiteral("select clipcredcliparcod from clipcred where clipcredpcredcod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Proteção ao Crédito está sendo utilizada em Clientes!"));
}

} // namespace tavoren
