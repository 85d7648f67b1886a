// Restart record of the additive law and its output quantities: per internal law its
// stress and energies at t, and its weight.

#include <cmath>
#include <iostream>
#include <memory>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/courbes/LesCourbes1D.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/composed/LoiAdditiveEnSigma.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/NevezTenseur.h"

// Saves the law to a text stream, rebuilds it from that stream, and publishes results per internal
// law for output. The writer and the reader are held together by position: the reader drops each
// label into a throwaway word, so labels must stay single words and both methods must change
// together. For output, ListeGrandeurs_particulieres sizes the tables first, then
// Grandeur_particuliere fills them from the point's SaveResul, with the running positions in
// decompte shared by nested laws. The internal laws, their completeness and their optional weights
// are lists indexed alike.
void LoiAdditiveEnSigma::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // Any other cas is passed on to the internal laws and writes nothing of this law itself, so the
  // definition is saved with cas 1 only. Lecture_base_info_loi splits on the same test.
  if (cas != 1)
  {
    for (Loi_comp_abstraite* l : lois_internes)
      l->Ecriture_base_info_loi(sort, cas);
    return;
  }
  // The presence of nD weights is deduced from the list and written as one flag for the whole law.
  // The reader needs it to know whether a fct_nD flag follows the curves of each weighted law.
  const bool avec_locale = !list_ponder_locale.empty();
  sort << "\n  loiAdditiveEnSigma " << lois_internes.size() << " tangent_ddl_via_eps= " << tangent_ddl_via_eps
       << " ";
  sort << "\n   type_calcul_additif " << type_calcul << " avec_ponderation " << avec_ponderation
       << (avec_locale ? " nD=  1 " : " nD=  0 ") << " ,_les_lois: ";
  for (size_t i = 0; i < lois_internes.size(); ++i)
  {
    sort << "\n ===>sous_loi " << i + 1 << " ";
    // For two quantities this block gives the count 2, two pairs of type and node flag, then two
    // curves. The reader sizes its tables from that count.
    if (avec_ponderation)
    {
      const Ponderation& p = list_ponderation[i];
      const int m = p.Const_Type_grandeur().Taille();
      sort << "\n avec_fonctions_de_ponderation_des_grandeurs: " << m << " ";
      for (int k = 1; k <= m; ++k)
        sort << p.Const_Type_grandeur()(k) << " " << p.Const_Valeur_aux_noeuds()(k) << " ";
      sort << "\n les_courbes: ";
      for (int k = 1; k <= m; ++k)
        LesCourbes1D::Ecriture_pour_base_info(sort, cas, p.Const_C_proport()(k));
      if (avec_locale)
      {
        // A law without an nD function still writes fct_nD 0, so that the reader pushes a null
        // pointer and the list keeps the same index as the laws.
        if (list_ponder_locale[i] != nullptr)
        {
          sort << " fct_nD  1 ";
          list_ponder_locale[i]->Ecriture_base_info(sort, cas, false);
        }
        else
          sort << " fct_nD  0 ";
      }
    }
    // The name and the completeness word precede the law's own data because the reader must create
    // the right object through Def_loi before that object can read anything.
    sort << "\n " << lois_internes[i]->Nom_comport() << "  ";
    switch (list_completude_calcul[i])
    {
      case CONTRAINTE_UNIQUEMENT: sort << " CONTRAINTE_UNIQUEMENT "; break;
      case TANGENT_UNIQUEMENT: sort << " TANGENT_UNIQUEMENT "; break;
      default: sort << " CONTRAINTE_ET_TANGENT ";
    }
    lois_internes[i]->Ecriture_base_info_loi(sort, 1);
  }
}

void LoiAdditiveEnSigma::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                               LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas != 1)
  {
    for (Loi_comp_abstraite* l : lois_internes)
      l->Lecture_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
    return;
  }
  std::string mot;
  int n = 0;
  bool avec_locale = false;
  ent >> mot >> n >> mot >> tangent_ddl_via_eps >> mot >> type_calcul >> mot >> avec_ponderation >> mot >>
      avec_locale >> mot;
  // The header is checked before Libere() and the clear() calls, so a bad count is met while the
  // present definition is still in place.
  KV_VERIF(ent && n >= 0, "\n erreur en lecture de la loi additive "
                              << "\n LoiAdditiveEnSigma::Lecture_base_info_loi(...");
  Libere();
  // The loop fills these lists with push_back, so leftovers would shift the new entries: with two
  // old weights still there, new law 1 would be paired with old weight 1.
  list_completude_calcul.clear();
  list_ponderation.clear();
  for (int i = 1; i <= n; ++i)
  {
    int rang = 0;
    ent >> mot >> rang;
    if (avec_ponderation)
    {
      int m = 0;
      ent >> mot >> m;
      // The bound is tested before m sizes three tables, so a misread count cannot ask for a
      // negative or huge size.
      KV_VERIF(ent && m >= 0 && m <= 11, "\n erreur en lecture de la loi additive "
                                             << "\n LoiAdditiveEnSigma::Lecture_base_info_loi(...");
      Ponderation p;
      p.Type_grandeur().Change_taille(m);
      p.Valeur_aux_noeuds().Change_taille(m);
      // The curve pointers start at null because each one is handed to Lecture_pour_base_info
      // before it has been given a value.
      p.C_proport().Change_taille(m, nullptr);
      for (int k = 1; k <= m; ++k)
      {
        bool noeud = false;
        ent >> p.Type_grandeur()(k) >> noeud;
        p.Valeur_aux_noeuds()(k) = noeud;
      }
      ent >> mot;
      for (int k = 1; k <= m; ++k)
        p.C_proport()(k) = lesCourbes1D.Lecture_pour_base_info(ent, cas, p.C_proport()(k));
      list_ponderation.push_back(p);
      if (avec_locale)
      {
        bool avec = false;
        ent >> mot >> avec;
        if (avec)
        {
          // The unique_ptr frees the object if its reading throws; release() then hands the
          // pointer to the list.
          std::unique_ptr<Ponderation_TypeQuelconque> pl(new Ponderation_TypeQuelconque);
          pl->Lecture_base_info(ent, cas, lesFonctionsnD);
          list_ponder_locale.push_back(pl.release());
        }
        else
          list_ponder_locale.push_back(nullptr);
      }
    }
    std::string nom_loi, completude;
    ent >> nom_loi >> completude;
    if (completude == "CONTRAINTE_ET_TANGENT")
      list_completude_calcul.push_back(CONTRAINTE_ET_TANGENT);
    else if (completude == "CONTRAINTE_UNIQUEMENT")
      list_completude_calcul.push_back(CONTRAINTE_UNIQUEMENT);
    else if (completude == "TANGENT_UNIQUEMENT")
      list_completude_calcul.push_back(TANGENT_UNIQUEMENT);
    else
    {
      std::cout << "\n  *** erreur en lecture du type d'action a faire avec la loi, on a lu " << completude
                << " au lieu d'un des noms suivants CONTRAINTE_ET_TANGENT CONTRAINTE_UNIQUEMENT TANGENT_UNIQUEMENT "
                << "\n LoiAdditiveEnSigma::Lecture_base_info_loi(...";
      Sortie(1);
    }
    // Def_loi returns the general base type, while only a Loi_comp_abstraite can be stored here.
    // After a failed cast meca is null, so the object has to be deleted through lue.
    LoiAbstraiteGeneral* lue = LesLoisDeComp::Def_loi(nom_loi);
    auto* meca = dynamic_cast<Loi_comp_abstraite*>(lue);
    if (meca == nullptr)
    {
      delete lue;
      KV_ARRET("\n erreur en lecture de la loi additive, la loi interne " << nom_loi
                                                                          << " n'est pas une loi mecanique "
                                                                          << "\n LoiAdditiveEnSigma::Lecture_base_info_loi(...");
    }
    // The name and the completeness word are already consumed, so the stream now stands at the
    // first word the internal law wrote itself.
    lois_internes.push_back(meca);
    meca->Lecture_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
  }
  // what the command-file reader derives from the internal laws
  Derive_des_lois_internes();
  if (!list_ponder_locale.empty())
    Verif_et_preparation_acces_grandeurs_locale();
}

// ------------------------------------------------------------------ output quantities

void LoiAdditiveEnSigma::ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const
{
  // The internal laws add their quantities first and this law enlarges what it finds. If one of 3
  // internal laws is itself an additive law of 2, that one creates tables of 2 and this one takes
  // them to 5.
  for (const Loi_comp_abstraite* l : lois_internes)
    l->ListeGrandeurs_particulieres(absolue, liTQ);
  const int n = static_cast<int>(lois_internes.size());
  const EnumTypeQuelconque ids[] = {contrainte_individuelle_a_chaque_loi_a_t,
                                    ENERGIE_ELASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T,
                                    ENERGIE_PLASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T,
                                    ENERGIE_VISQUEUSE_INDIVIDUELLE_A_CHAQUE_LOI_A_T, FONC_PONDERATION};
  for (EnumTypeQuelconque e : ids)
  {
    bool trouve = false;
    for (TypeQuelconque& q : liTQ)
      if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(e))
      {
        trouve = true;
        if (e == contrainte_individuelle_a_chaque_loi_a_t)
        {
          auto& tab = dynamic_cast<Tab_Grandeur_TenseurHH&>(*q.Grandeur_pointee());
          tab.Change_taille(tab.Taille() + n);
        }
        else
        {
          auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee());
          tab.Change_taille(tab.Taille() + n);
        }
      }
    // A type found above has already been enlarged in place; pushing a new entry as well would
    // list it twice.
    if (trouve)
      continue;
    if (e == contrainte_individuelle_a_chaque_loi_a_t)
    {
      std::unique_ptr<TenseurHH> zero(NevezTenseurHH(ParaGlob::Dimension(), 0.));
      liTQ.push_back(TypeQuelconque(e, SIG11, Tab_Grandeur_TenseurHH(*zero, n)));
    }
    else
      liTQ.push_back(TypeQuelconque(e, SIG11, Tab_Grandeur_scalaire_double(Tableau<double>(n, 0.))));
  }
}

void LoiAdditiveEnSigma::Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                                               std::list<int>& decompte) const
{
  // A null record, or one of another class, ends the call with the list and the counters
  // unchanged.
  auto* s = dynamic_cast<SaveResul_LoiAdditiveEnSigma*>(saveResul);
  if (s == nullptr)
    return;
  auto id = decompte.begin();
  // For each entry of liTQ, decompte holds the number of places already filled. The two iterators
  // advance together, also when continue skips a named entry, and the shorter list ends the loop.
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decompte.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    if (!enu.Nom_vide())
      continue;
    switch (enu.EnumTQ())
    {
      case contrainte_individuelle_a_chaque_loi_a_t:
      {
        auto& tab = dynamic_cast<Tab_Grandeur_TenseurHH&>(*it->Grandeur_pointee());
        for (const TenseurHH* sig : s->l_sigoHH_t)
        {
          // The counter starts from 0 and the tables from 1, hence the + 1: with *id at 3, the
          // next stress goes to place 4 and the counter becomes 4.
          TenseurHH& t = tab.Element(*id + 1).RefConteneurTenseur();
          // The absolute value lets a tensor whose Dimension() is negative compare by size alone.
          // Plain assignment is kept for equal sizes; any other size goes through the assignment
          // between dimensions.
          if (std::abs(sig->Dimension()) == ParaGlob::Dimension())
            t = *sig;
          else
            t.Affectation_trans_dimension(*sig, true);
          ++(*id);
        }
        break;
      }
      case ENERGIE_ELASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T:
      case ENERGIE_PLASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T:
      case ENERGIE_VISQUEUSE_INDIVIDUELLE_A_CHAQUE_LOI_A_T:
      {
        auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee());
        for (const EnergieMeca& e : s->l_energ_t)
        {
          const double v = enu.EnumTQ() == ENERGIE_ELASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T ? e.EnergieElastique()
                           : enu.EnumTQ() == ENERGIE_PLASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T
                               ? e.DissipationPlastique()
                               : e.DissipationVisqueuse();
          tab(*id + 1) = v;
          ++(*id);
        }
        break;
      }
      case FONC_PONDERATION:
        // Without weighting no value is written and the counter stays where it was.
        if (avec_ponderation)
        {
          auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee());
          for (double f : s->f_ponder_t)
          {
            tab(*id + 1) = f;
            ++(*id);
          }
        }
        break;
      default: break;
    }
  }
  // The internal laws continue from the counters left here: in a nest of 3 and 2 laws, this one
  // fills places 1 to 3 and the inner one 4 and 5. liste_des_SaveResul must hold one record per
  // internal law in the same order, since the iterator advances without a test.
  auto is = s->liste_des_SaveResul.begin();
  for (const Loi_comp_abstraite* l : lois_internes)
    l->Grandeur_particuliere(absolue, liTQ, *is++, decompte);
}
