// Imposition of the blocked degrees of freedom on the global systems.

#include <iostream>

#include "conditions/LesCondLim.h"
#include "enums/Enum_ddl.h"
#include "frame/ComptageCPU.h"
#include "frame/ParaGlob.h"
#include "geometry/Vecteur.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"
#include "Resolin/Mat_abstraite.h"

// Walks the blocked conditions, finds the assembled position of each unknown they hold and imposes
// it on the global system. The public entry points differ only in the treatment they choose, in
// the pointers they leave null and in their debug prints. The value written comes from the
// treatment, 0 or 1; the value carried by the condition is not read here. InitSauve empties the
// record of an assembly case, the same record that the treatments involving the second member work
// through.
void LesCondLim::Parcours_blocages(LesMaillages* lesMail, LesReferences* lesRef, const Nb_assemb& cas,
                                   int cas_combi, Imposition genre, Mat_abstraite* mat, Mat_abstraite* mat2,
                                   Vecteur* sm, Vecteur* vec2)
{
  const int a = cas.n;
  // One record per assembly case, picked by the case number, so that what is imposed for one case
  // does not mix with another.
  CondLim& record = tabCondLim(a);
  const int nb_bloq = tabBloq.Taille();
  for (int i = 1; i <= nb_bloq; ++i)
  {
    const DdlLim& bloq = tabBloq(i);
    const Reference& ref0 = lesRef->Trouve(bloq.NomRef(), bloq.NomMaillage());
    if (ref0.Indic() != 1) continue;  // only node references carry blocked unknowns
    // The cast is valid only because of the Indic test just above; keep the two together.
    const ReferenceNE& ref = static_cast<const ReferenceNE&>(ref0);
    const int nb_noeud = ref.Taille();
    const int nb_ddl = bloq.Taille();
    for (int j = 1; j <= nb_noeud; ++j)
    {
      Noeud& noe = lesMail->Noeud_LesMaille(ref.Nbmaille(), ref.Numero(j));
      // a field holds one value per node of the reference
      const int premier = bloq.Champ() ? j : 1;
      // With 2 entries and no field, each node takes entries 1 and 2; with a field, node 3 takes
      // entry 3 alone.
      const int dernier = bloq.Champ() ? j : nb_ddl;
      for (int k = premier; k <= dernier; ++k)
      {
        // Worked on as a copy, because the name may change for this node while the stored
        // condition must keep its own.
        Ddl d = bloq.ElemLim_const(k);
        // a displacement condition blocks the position unknown of the same direction
        if (noe.Existe_ici(X1) && PremierDdlFamille(d.Id_nom()) == UX) d.Change_nom(UxyzXi(d.Id_nom()));
        const Enum_ddl en = d.Id_nom();
        if (!d.Service() || !noe.Existe_ici(en) || !noe.UneVariable(en)) continue;
        // Blocking one unknown blocks its whole group in this combination, each member at its own
        // position.
        const Tableau<Enum_ddl>& combi = MemeCombinaison(cas_combi, en);
        for (int c = 1; c <= combi.Taille(); ++c)
        {
          const Enum_ddl e = combi(c);
          const int p = noe.Pointeur_assemblage(e, a);
          // A position of -1 means that there is no row for this unknown in the case, so it must
          // be dropped before p serves as an index.
          if (p == -1 || !noe.En_service(e)) continue;
          switch (genre)
          {
            case Imposition::MatEtSm:
              // The matrix call also receives the second member, so it comes before the call that
              // imposes the zero on it.
              record.Val_imposee_Mat(*mat, *sm, p, 0., vec2);
              record.Val_imposee_Sm(*sm, p, 0., vec2);
              break;
            case Imposition::SmSeul:
              record.Val_imposee_Sm(*sm, p, 0., vec2);
              break;
            case Imposition::MatSeul:
              // Called on the class and not on the record, so the matrix-only treatments leave the
              // saved data of the case alone.
              CondLim::Val_imposSimple_Mat(*mat, p, 1.);
              break;
            case Imposition::DeuxMat:
              // The two matrices get different values at p, 1 in the first and 0 in the second, so
              // their order in the call matters.
              CondLim::Val_imposSimple_Mat(*mat, p, 1.);
              CondLim::Val_imposSimple_Mat(*mat2, p, 0.);
              break;
          }
        }
      }
    }
  }
}

namespace {


}  // namespace

void LesCondLim::ImposeConLimtdt(LesMaillages* lesMail, LesReferences* lesRef, Mat_abstraite& mat, Vecteur& sm,
                                 const Nb_assemb& cas, int cas_combi, Vecteur* vec2)
{
  ComptageCPU chrono(tempsCL);
  Parcours_blocages(lesMail, lesRef, cas, cas_combi, Imposition::MatEtSm, &mat, nullptr, &sm, vec2);
  if (ParaGlob::NiveauImpression() > 9)
  {
    mat.Affichage_ecran(" affichage de la matrice  apres conditions limites des ddl initialement bloques ");
    sm.Affichage_ecran(" affichage du second membre apres conditions limites des ddl initialement bloques ");
  }
}

void LesCondLim::ImposeConLimtdt(LesMaillages* lesMail, LesReferences* lesRef, Vecteur& sm, const Nb_assemb& cas,
                                 int cas_combi, Vecteur* vec2)
{
  ComptageCPU chrono(tempsCL);
  // Both matrices are null here, which holds only because SmSeul never dereferences them.
  Parcours_blocages(lesMail, lesRef, cas, cas_combi, Imposition::SmSeul, nullptr, nullptr, &sm, vec2);
  if (ParaGlob::NiveauImpression() > 9)
    sm.Affichage_ecran(" affichage du second membre apres conditions limites des ddl initialement bloques ");
}

void LesCondLim::ImposeConLimtdt_Mat(LesMaillages* lesMail, LesReferences* lesRef, Mat_abstraite& mat,
                                     const Nb_assemb& cas, int cas_combi)
{
  ComptageCPU chrono(tempsCL);
  Parcours_blocages(lesMail, lesRef, cas, cas_combi, Imposition::MatSeul, &mat, nullptr, nullptr, nullptr);
}

void LesCondLim::ImpConLimtdt2Mat(LesMaillages* lesMail, LesReferences* lesRef, Mat_abstraite& mat1,
                                  Mat_abstraite& mat2, const Nb_assemb& cas, int cas_combi)
{
  ComptageCPU chrono(tempsCL);
  Parcours_blocages(lesMail, lesRef, cas, cas_combi, Imposition::DeuxMat, &mat1, &mat2, nullptr, nullptr);
  if (ParaGlob::NiveauImpression() > 9)
  {
    mat1.Affichage_ecran(std::string(" affichage de la premiere matrice de raideur apres conditions limites (matglob) ")
                         + " des ddl initialement bloques");
    mat2.Affichage_ecran(std::string(" affichage de la seconde matrice de raideur apres conditions limites (matgeom) ")
                         + " des ddl initialement bloques");
  }
}

void LesCondLim::InitSauve(const Nb_assemb& cas)
{
  CondLim& record = tabCondLim(cas.n);
  record.EffaceSauvegarde();
  record.EffaceCoLin();
  // Only the torsors marked as existing are reset.
  for (int i = 1; i <= tab_torseurReac.Taille(); ++i)
    if (tab_torseurReac(i).existe) tab_torseurReac(i).Zero_init_torseur();
}
