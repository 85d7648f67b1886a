// Global vectors of the algorithm copied to the nodes that user variables read.

#include <iostream>

#include "algorithms/Algori.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"
#include "quantities/Grandeur_geometrie.h"
#include "user_variables/VariablesExporter.h"

// Copies assembled vectors of the algorithm into quantities stored at nodes, where user variables
// read them. For an entry of the exporter list, the kind picks the source vector, the mesh and
// reference names lead to the node, and the components are written in place. An entry whose node
// lacks X1 or the quantity, or has X1 out of service, is skipped and keeps its old value.
void Algori::Passage_de_grandeurs_globales_vers_noeuds_pour_variables_globales(LesMaillages* lesMail,
                                                                               VariablesExporter* exporteur,
                                                                               const Nb_assemb& cas,
                                                                               const LesReferences& lesRef)
{
  if (exporteur == nullptr)
    return;
  // In axisymmetric mode the last coordinate is left out, so a dimension of 3 gives 2 components
  // to copy.
  const int dim = ParaGlob::Dimension() - (ParaGlob::AxiSymetrie() ? 1 : 0);
  for (const auto& v : exporteur->List_noeud_type_quelconque())
  {
    const TypeQuelconque_enum_etendu& quelc = v.Quelc_const();
    // the source vector of the kind; the sum for the total force is formed on the fly
    const Vecteur* source = nullptr;
    bool somme = false;
    switch (quelc.EnumTQ())
    {
      case FORCE_GENE_EXT: source = &F_ext_tdt; break;
      case FORCE_GENE_INT: source = &F_int_tdt; break;
      case FORCE_GENE_TOT: somme = true; break;
      case RESIDU_GLOBAL: source = &residu_global; break;
      case DELTA_XI: source = &delta_X; break;
      default: continue;
    }
    const std::string& nom_mail = v.Nom_mail_const();
    // An empty mesh name stands for mesh 1, and the reference is then looked up without a mesh
    // name.
    const int num_mail = nom_mail.empty() ? 1 : lesMail->NumMaillage(nom_mail);
    const Reference& ref = lesRef.Trouve(v.Ref_const(), nom_mail.empty() ? nullptr : &nom_mail);
    Noeud& noe = lesMail->Noeud_LesMaille(num_mail, static_cast<const ReferenceNE&>(ref).Numero(1));
    if (!noe.Existe_ici(X1) || !noe.Existe_ici(quelc) || !noe.En_service(X1))
      continue;
    Coordonnee& co =
        static_cast<Grandeur_coordonnee*>(noe.ModifGrandeur_quelconque(quelc).Grandeur_pointee())->ConteneurCoordonnee();
    // Rank of X1 in the assembled vectors for this load case. The other components are read right
    // behind it: p = 7 with dim = 3 takes entries 7, 8 and 9.
    const int p = noe.Pointeur_assemblage(X1, cas.n);
    if (p == -1)
    {
      std::cout << "\nErreur : ddl " << Nom_ddl(X1) << " inexistant  pour le cas de charge " << cas.n << '\n'
                << "Algori::Passage_de_grandeurs_globales_vers_noeuds_pour_variables_globales(\n";
      Sortie(1);
    }
    for (int k = 1; k <= dim && k <= co.Dimension(); ++k)
      co(k) = somme ? F_ext_tdt(p + k - 1) + F_int_tdt(p + k - 1) : (*source)(p + k - 1);
  }
}
