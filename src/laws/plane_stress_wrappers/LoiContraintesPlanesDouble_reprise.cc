// Uniaxial-stress wrapper: its part of the restart file and the quantities it offers to
// the output of element results.

#include <iostream>
#include <string>

#include "enums/EnumFonction_nD.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/plane_stress_wrappers/DefTransverse.h"
#include "laws/plane_stress_wrappers/ListeGrandeursEnveloppe.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanesDouble.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/NevezTenseur.h"

namespace {

// " non_pilot...", or " pilot..." then the function: registry name or whole inline function.
void Ecrit_fonction_tolerance(std::ostream& sort, int cas, const FonctionLoi& f, const char* sans,
                              const char* avec)
{
  // A null f means the tolerance is not driven by a function, and the keyword sans stands alone.
  // Otherwise avec is followed by a second keyword, as in "pilot_tol_residu fct_globale f1", and
  // Lit_fonction_tolerance branches on these same words.
  if (!f)
    sort << sans;
  else
  {
    sort << avec;
    if (f->NomFonction() != "_")
      sort << " fct_globale " << f->NomFonction();
    else
    {
      // The type name goes before the function's own data because the reader must create an object
      // of that type before it can hand it the rest of the record.
      sort << " fct_locale " << Nom_Fonction_nD(f->Type_Fonction()) << " ";
      f->Ecriture_base_info(sort, cas);
    }
  }
  sort << "\n";
}

// Counterpart of Ecrit_fonction_tolerance. Here sans is given without the surrounding blanks the
// writer uses, since >> strips them and the comparison is exact.
void Lit_fonction_tolerance(std::istream& ent, int cas, LesFonctions_nD& lesFonctionsnD, FonctionLoi& f,
                            const char* sans)
{
  std::string mot;
  ent >> mot;
  if (mot == sans)
    return;
  ent >> mot;
  if (mot == "fct_globale")
  {
    std::string nom;
    ent >> nom;
    // f is emptied before the registry lookup, so it does not keep its former function when the
    // name is not found.
    f.Change(nullptr);
    KV_VERIF(lesFonctionsnD.Existe(nom),
             "\n *** erreur en lecture de la fonction nD " << nom << " on ne la trouve pas !! ");
    f.Change(lesFonctionsnD.Trouve(nom));
  }
  else if (mot == "fct_locale")
  {
    std::string type;
    ent >> type;
    // The name "_" is the one the writer tests for, so a function rebuilt here is recognised as
    // inline and not looked up in the registry.
    std::string interne("_");
    Fonction_nD* g = Fonction_nD::New_Fonction_nD(interne, Id_Nom_Fonction_nD(type));
    f.Change(g);
    g->Lecture_base_info(ent, cas);
  }
  else
    KV_ARRET("\n *** erreur en lecture de la fonction nD "
             << " on attendait le mot cle fct_locale !! ");
}

}  // namespace

// The wrapper's parameters are written for cas 1; the inner law's part follows for every cas. The
// order is a contract with Lecture_base_info_loi, which reads by position: a new field has to be
// added at the same rank in both.
void LoiContraintesPlanesDouble::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    sort << "\n  LOI_CONTRAINTES_PLANES_DOUBLE "
         << " type_de_contrainte= " << type_de_contrainte << " fac_penal= " << fac_penal << " prec= " << prec;
    sort << "\n parametre_algo_newton_equadiff:--> ";
    algo_newton_equadiff.Ecriture_base_info(sort, cas);
    sort << " maxi_delta_var_eps_sur_iter_pour_Newton_ " << maxi_delta_var_eps_sur_iter_pour_Newton << " ";
    Ecrit_fonction_tolerance(sort, cas, fct_tolerance_residu, " non_pilot_tol_residu ", " pilot_tol_residu ");
    Ecrit_fonction_tolerance(sort, cas, fct_tolerance_residu_rel, " non_pilot_tol_resi_rel ",
                             " pilot_tol_resi_rel ");
    sort << "\n autres-parametres_loiCP2:--> ";
    sort << "\n mini_hsurh0: " << mini_hsurh0;
    sort << "\n mini_bsurb0: " << mini_bsurb0;
    // the upper bounds follow item 11, so that a record without them still reads
    sort << "\n maxi_hsurh0: " << maxi_hsurh0;
    sort << "\n maxi_bsurb0: " << maxi_bsurb0;
    Affiche_niveau_affichage(sort, cas);
    sort << " sortie_post " << sortie_post;
    sort << " calcul_en_3D_via_direction_quelconque " << calcul_en_3D_via_direction_quelconque;
    // The inner law's name comes just before its data: the reader creates the law from this name
    // and then lets it read what follows.
    sort << "\n -->loi_associee_CP2: " << loi_associee_CP2->Nom_comport() << "  ";
  }
  loi_associee_CP2->Ecriture_base_info_loi(sort, cas);
}

void LoiContraintesPlanesDouble::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                                       LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  // For any other cas the record holds nothing of the wrapper itself. The inner law must already
  // exist here, from an earlier read with cas 1 or from the command file.
  if (cas != 1)
  {
    loi_associee_CP2->Lecture_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
    return;
  }
  std::string premier, mot;
  // Labels are swallowed into mot without being compared, so each must stay a single word without
  // blanks: "fac_penal= 0.5" gives mot = "fac_penal=" and then fac_penal = 0.5.
  ent >> premier >> mot >> type_de_contrainte >> mot >> fac_penal >> mot >> prec;
  ent >> mot;
  algo_newton_equadiff.Lecture_base_info(ent, cas);
  ent >> mot >> maxi_delta_var_eps_sur_iter_pour_Newton;
  Lit_fonction_tolerance(ent, cas, lesFonctionsnD, fct_tolerance_residu, "non_pilot_tol_residu");
  Lit_fonction_tolerance(ent, cas, lesFonctionsnD, fct_tolerance_residu_rel, "non_pilot_tol_resi_rel");
  ent >> mot;  // autres-parametres_loiCP2:-->
  ent >> mot >> mini_hsurh0 >> mot >> mini_bsurb0;
  // the upper bounds, when the record carries them
  maxi_hsurh0 = maxi_bsurb0 = 1000.;
  // The position is kept for a look-ahead of one word, which requires a stream that can be
  // repositioned.
  const std::streampos avant = ent.tellg();
  ent >> mot;
  if (mot == "maxi_hsurh0:")
    ent >> maxi_hsurh0 >> mot >> maxi_bsurb0;
  else
  {
    // The word read belongs to the display data that come next, so the stream goes back before it
    // and both upper bounds keep 1000. clear() comes first because seekg has no effect while the
    // fail flag is set.
    ent.clear();
    ent.seekg(avant);
  }
  Lecture_permet_affichage(ent, cas, lesFonctionsnD);
  ent >> mot >> sortie_post >> mot >> calcul_en_3D_via_direction_quelconque;
  // Swallows the label "-->loi_associee_CP2:", which leaves the stream on the inner law's name.
  ent >> mot;
  KV_VERIF(premier == "LOI_CONTRAINTES_PLANES_DOUBLE",
           "\n erreur en lecture de la loi : LOI_CONTRAINTES_PLANES_DOUBLE, on attendait le mot cle : "
           "LOI_CONTRAINTES_PLANES_DOUBLE "
               << " et on a lue: " << premier << "\n LoiContraintesPlanesDouble::Lecture_base_info_loi(...");
  std::string nom_loi;
  ent >> nom_loi;
  // The new law is held by a local owner until its type is checked; it moves to loi_associee_CP2
  // once it is known to be a mechanical law, and the law held before is then destroyed.
  std::unique_ptr<LoiAbstraiteGeneral> lue(LesLoisDeComp::Def_loi(nom_loi));
  KV_VERIF(dynamic_cast<Loi_comp_abstraite*>(lue.get()) != nullptr,
           "\n la loi lue: " << nom_loi << " n'est pas une loi mecanique "
                             << "\n LoiContraintesPlanesDouble::Lecture_base_info_loi(...");
  loi_associee_CP2.reset(dynamic_cast<Loi_comp_abstraite*>(lue.release()));
  loi_associee_CP2->Lecture_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
  // what the command-file reader derives from the inner law
  ChangeCategorie(loi_associee_CP2->Id_categorie());
  thermo_dependant = loi_associee_CP2->ThermoDependante();
}

// ------------------------------------------------------------------ output quantities

void LoiContraintesPlanesDouble::ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const
{
  if (loi_associee_CP2)
    loi_associee_CP2->ListeGrandeurs_particulieres(absolue, liTQ);
  using Liste = ListeGrandeursEnveloppe;
  // Model tensor for the list, sized to the dimension of the space and not to that of the law;
  // Grandeur_particuliere converts the stress when the two differ.
  const std::unique_ptr<TenseurHH> zero(NevezTenseurHH(ParaGlob::Dimension(), 0.));
  Liste::Ajoute(liTQ, contrainte_individuelle_a_chaque_loi_a_t, SIG11, Tab_Grandeur_TenseurHH(*zero, 1));
  const Tableau<double> un(1);
  for (EnumTypeQuelconque e : {ENERGIE_ELASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T,
                               ENERGIE_PLASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T,
                               ENERGIE_VISQUEUSE_INDIVIDUELLE_A_CHAQUE_LOI_A_T})
    Liste::Ajoute(liTQ, e, SIG11, Tab_Grandeur_scalaire_double(un));
  Liste::Ajoute(liTQ, DEF_EPAISSEUR, EPS11, Tab_Grandeur_scalaire_double(un));
  Liste::Ajoute(liTQ, DEF_LARGEUR, EPS11, Tab_Grandeur_scalaire_double(un));
  Liste::Ajoute(liTQ, DEF_P_DANS_V_A, EPS11, Tab_Grandeur_Vecteur(Vecteur(3), 1));
  // The two resolution counters are offered under the same flag that Grandeur_particuliere tests
  // before filling them.
  if (sortie_post)
  {
    Liste::Ajoute(liTQ, NB_INCRE_TOTAL_RESIDU, SIG11, Tab_Grandeur_scalaire_double(un));
    Liste::Ajoute(liTQ, NB_ITER_TOTAL_RESIDU, SIG11, Tab_Grandeur_scalaire_double(un));
  }
}

// Each quantity of the list goes through the function below, which fills slot n and returns true,
// or returns false for a quantity it does not provide. The inner law then gets the same list and
// the same decompte, with its own record.
void LoiContraintesPlanesDouble::Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ,
                                                       SaveResul* saveResul, std::list<int>& decompte) const
{
  // A record of another type, or a null one, ends the call before anything is filled, the inner
  // law's quantities included.
  auto* s = dynamic_cast<SaveCP2*>(saveResul);
  if (s == nullptr)
    return;
  ListeGrandeursEnveloppe::Remplit(liTQ, decompte, [&](TypeQuelconque& q, int n) {
    if (ListeGrandeursEnveloppe::Energie_individuelle(q, n, s->l_energ_t))
      return true;
    const EnumTypeQuelconque e = q.EnuTypeQuelconque().EnumTQ();
    auto scalaire = [&]() -> double& { return dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee())(n); };
    switch (e)
    {
      case contrainte_individuelle_a_chaque_loi_a_t:
      {
        TenseurHH& t = dynamic_cast<Tab_Grandeur_TenseurHH&>(*q.Grandeur_pointee()).Element(n).RefConteneurTenseur();
        const TenseurHH& sig = *s->l_sigoHH_t;
        // Direct assignment is kept for a stress with the dimension of the law. The absolute value
        // is taken because a tensor's dimension can be negative here; any other size goes through
        // the conversion between dimensions.
        if (std::abs(sig.Dimension()) == Dimension_loi())
          t = sig;
        else
          t.Affectation_trans_dimension(sig, true);
        return true;
      }
      case DEF_EPAISSEUR:
      case DEF_LARGEUR:
      {
        // The ratios h/h0 and b/b0 are stored, not the strains. The strain measure in use decides
        // how a ratio becomes the strain that is output.
        const DefTransverse::Famille f =
            DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanesDouble::Grandeur_particuliere(... \n");
        scalaire() = DefTransverse::Def_sortie(f, e == DEF_EPAISSEUR ? s->hsurh0 : s->bsurb0);
        return true;
      }
      case DEF_P_DANS_V_A:
      {
        Vecteur& v = dynamic_cast<Tab_Grandeur_Vecteur&>(*q.Grandeur_pointee()).Element(n).ConteneurVecteur();
        // def_P_t is empty until it has been given a size; the output is then a zero vector and
        // not a stale one.
        if (s->def_P_t.Taille() != 0)
          v = s->def_P_t;
        else
          v.Zero();
        return true;
      }
      case NB_INCRE_TOTAL_RESIDU:
      case NB_ITER_TOTAL_RESIDU:
      {
        if (!sortie_post)
          return false;
        // Slot 1 holds the increments and slot 2 the iterations. The size is tested against k, so
        // a record without counters gives 0 instead of an access out of range.
        const int k = (e == NB_INCRE_TOTAL_RESIDU) ? 1 : 2;
        scalaire() = (s->indicateurs_resolution_t.Taille() >= k) ? s->indicateurs_resolution_t(k) : 0.;
        return true;
      }
      default: return false;
    }
  });
  if (loi_associee_CP2)
    loi_associee_CP2->Grandeur_particuliere(absolue, liTQ, s->save_resul_interne, decompte);
}
