/*
 * Ties each user variable name to the place its value comes from: a node, an integration point of
 * an element, face or edge, or one component of another global quantity. The place is described by
 * small records, several of them sharing bases that hold the name, mesh, reference and integration
 * point. The store keeps one list per kind of record, filled from the command file or by the
 * console dialogue. After reading, names are published with the value 0, value containers are
 * prepared once, and RenseigneVarUtilisateur refreshes the published values. Names must stay
 * unique across the kinds, which is what VerifNomVariable is asked about.
 */
#ifndef VARIABLESEXPORTER_H
#define VARIABLESEXPORTER_H

// User constants and user variables of the head of the command file, published as named
// global quantities. The records, one per variable, are nested here because the store holds
// them by value in its lists.

#include <iostream>
#include <list>
#include <string>

#include "containers/Basiques.h"
#include "containers/List_io.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Enum_dure.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "quantities/TypeQuelconque.h"

#include "enums/Enum_IO_XML.h"

// Forward declarations are enough here, since the signatures below take these types by pointer or
// reference; a source file that uses their members includes the full header.
class UtilLecture;
class LesMaillages;
class LesReferences;

// The records are defined ahead of the private lists, which hold them by value and need their
// definitions. A store can hold variables without any command file having been read, because the
// console dialogue adds to the same lists.
class VariablesExporter
{
 public:
  // Three-way comparison of two keys: -1, 0 or 1.
  template <class T>
  static int Cmp(const T& a, const T& b)
  {
    // Uses operator< alone, so a key type needs no other comparison. Cmp(2, 5) gives -1, Cmp(5, 2)
    // finds 5 < 2 false and 2 < 5 true and gives 1, Cmp(3, 3) fails both tests and gives 0.
    return a < b ? -1 : (b < a ? 1 : 0);
  }

  // ---- records ---------------------------------------------------------------------------

  // Name, mesh and reference of a variable bound to a node or an element.
  class A_un_NE
  {
   public:
    // The variable name starts as "_" and not as an empty string, so a record that has not been
    // filled still has a visible name; reference and mesh start empty.
    A_un_NE() : ref(), nom_mail(), nom_var("_") {}
    // Three strings in a row: reference, mesh, variable name. Swapping two of them still compiles,
    // so check the order at each call.
    A_un_NE(const std::string& re, const std::string& mail, const std::string& var)
        : ref(re), nom_mail(mail), nom_var(var) {}
    // Declaring the copy operations and the destructor leaves the class without implicit moves: a
    // temporary put into a list has these strings copied.
    A_un_NE(const A_un_NE&) = default;
    A_un_NE& operator=(const A_un_NE&) = default;
    virtual ~A_un_NE() = default;

    std::string& Ref_NE() { return ref; }
    const std::string& Ref_const() const { return ref; }
    std::string& Nom_mail() { return nom_mail; }
    const std::string& Nom_mail_const() const { return nom_mail; }
    std::string& Nom_var() { return nom_var; }
    const std::string& Nom_var_const() const { return nom_var; }

    // Gives the part shared by node and element records without a cast, also when called on a
    // derived record. The pointer aims into the record itself, so it is valid only as long as that
    // record lives.
    A_un_NE* PointeurClass() { return this; }
    const A_un_NE* PointeurClass_const() const { return this; }

    // Orders by mesh, reference, name.
    int Compare(const A_un_NE& a) const;
    // The mesh name takes no part in equality: the same reference and variable name on two meshes
    // compare equal here, while the ordering operators go through Compare.
    bool operator==(const A_un_NE& a) const { return ref == a.ref && nom_var == a.nom_var; }
    // The four ordering operators rest on the sign of one Compare call, so a change of the sort
    // keys is made in Compare alone and they stay in step.
    bool operator<(const A_un_NE& a) const { return Compare(a) < 0; }
    bool operator<=(const A_un_NE& a) const { return Compare(a) <= 0; }
    bool operator>(const A_un_NE& a) const { return Compare(a) > 0; }
    bool operator>=(const A_un_NE& a) const { return Compare(a) >= 0; }
    void Affiche() const;

   protected:
    // Protected, so that derived records reach the fields directly, while the stream operators of
    // this base, which are not friends, have to go through the accessors.
    std::string ref;
    std::string nom_mail;
    std::string nom_var;
  };

  // A degree of freedom of a node at a time instant.
  class Ddl_a_un_noeud
  {
   public:
    // NU_DDL with the name "-" marks a degree of freedom that has not been set; the time starts at
    // TEMPS_0, which is also the default offered by the builder.
    Ddl_a_un_noeud() : enu(NU_DDL, "-"), ref(), nom_mail(), nom_var("_"), temps(TEMPS_0) {}
    // Not derived from A_un_NE although it carries the same three strings, so a change to the
    // shared fields there has to be repeated here, and this record cannot be passed as an A_un_NE.
    Ddl_a_un_noeud(const Ddl_enum_etendu& e, const std::string& re, const std::string& mail,
                   const std::string& var, Enum_dure t)
        : enu(e), ref(re), nom_mail(mail), nom_var(var), temps(t) {}
    Ddl_a_un_noeud(const Ddl_a_un_noeud&) = default;
    Ddl_a_un_noeud& operator=(const Ddl_a_un_noeud&) = default;
    virtual ~Ddl_a_un_noeud() = default;

    Ddl_enum_etendu& Enu() { return enu; }
    const Ddl_enum_etendu& Enu_const() const { return enu; }
    // Returns the same string as Ref_const, in writable form: it is the name of a reference such
    // as N_1, not a node number.
    std::string& Ref_Num_NE() { return ref; }
    const std::string& Ref_const() const { return ref; }
    std::string& Nom_mail() { return nom_mail; }
    const std::string& Nom_mail_const() const { return nom_mail; }
    std::string& Nom_var() { return nom_var; }
    const std::string& Nom_var_const() const { return nom_var; }
    // The cast back is valid as long as the stored int came from an Enum_dure, which holds for
    // both constructors; code that writes temps directly has to keep to that.
    Enum_dure Temps() const { return static_cast<Enum_dure>(temps); }

    int Compare(const Ddl_a_un_noeud& a) const;
    bool operator==(const Ddl_a_un_noeud& a) const
    {
      // The time is part of the identity: the same degree of freedom, reference and name at two
      // instants give two different records. The mesh name is left out, as in A_un_NE.
      return enu == a.enu && ref == a.ref && nom_var == a.nom_var && temps == a.temps;
    }
    bool operator<(const Ddl_a_un_noeud& a) const { return Compare(a) < 0; }
    bool operator<=(const Ddl_a_un_noeud& a) const { return Compare(a) <= 0; }
    bool operator>(const Ddl_a_un_noeud& a) const { return Compare(a) > 0; }
    bool operator>=(const Ddl_a_un_noeud& a) const { return Compare(a) >= 0; }
    void Affiche() const;

    friend std::istream& operator>>(std::istream& ent, Ddl_a_un_noeud& a);
    friend std::ostream& operator<<(std::ostream& sort, const Ddl_a_un_noeud& a);

   private:
    Ddl_enum_etendu enu;
    std::string ref;
    std::string nom_mail;
    std::string nom_var;
    int temps;  // an Enum_dure
  };

  // An extended degree of freedom of a node.
  class Ddl_etendu_a_un_noeud : public A_un_NE
  {
   public:
    // The base is initialised first and supplies the "_" name; this level only adds the unset
    // degree of freedom. There is no time field, unlike in Ddl_a_un_noeud.
    Ddl_etendu_a_un_noeud() : A_un_NE(), enu(NU_DDL, "-") {}
    Ddl_etendu_a_un_noeud(const Ddl_enum_etendu& e, const std::string& re, const std::string& mail,
                          const std::string& var)
        : A_un_NE(re, mail, var), enu(e) {}

    Ddl_enum_etendu& Enu() { return enu; }
    // Returns a copy, where the matching accessor of Ddl_a_un_noeud returns a reference; changing
    // the result does not touch the record.
    Ddl_enum_etendu Enu_const() const { return enu; }

    // Hides the Compare of the base and is not virtual: the static type decides which one runs.
    // Through an A_un_NE reference, two records are ordered by the base fields alone.
    int Compare(const Ddl_etendu_a_un_noeud& a) const;
    bool operator==(const Ddl_etendu_a_un_noeud& a) const
    {
      // The qualified call compares the base part of both records. Without the A_un_NE:: prefix,
      // the comparison of two full records would call this operator again.
      return enu == a.enu && A_un_NE::operator==(a);
    }
    bool operator<(const Ddl_etendu_a_un_noeud& a) const { return Compare(a) < 0; }
    bool operator<=(const Ddl_etendu_a_un_noeud& a) const { return Compare(a) <= 0; }
    bool operator>(const Ddl_etendu_a_un_noeud& a) const { return Compare(a) > 0; }
    bool operator>=(const Ddl_etendu_a_un_noeud& a) const { return Compare(a) >= 0; }
    void Affiche() const;

    friend std::istream& operator>>(std::istream& ent, Ddl_etendu_a_un_noeud& a);
    friend std::ostream& operator<<(std::ostream& sort, const Ddl_etendu_a_un_noeud& a);

   private:
    Ddl_enum_etendu enu;
  };

  // One scalar of a typed quantity of a node.
  class Quelconque_a_un_noeud : public A_un_NE
  {
   public:
    Quelconque_a_un_noeud() : A_un_NE(), quelc(RIEN_TYPEQUELCONQUE, "-"), num_ordre(0) {}
    // The component number comes last, after the strings, whereas the element records take their
    // integers before the strings.
    Quelconque_a_un_noeud(const TypeQuelconque_enum_etendu& q, const std::string& re,
                          const std::string& mail, const std::string& var, int num)
        : A_un_NE(re, mail, var), quelc(q), num_ordre(num) {}

    TypeQuelconque_enum_etendu& Quelc() { return quelc; }
    const TypeQuelconque_enum_etendu& Quelc_const() const { return quelc; }
    int& Num_ordre() { return num_ordre; }
    int Num_ordre_const() const { return num_ordre; }

    int Compare(const Quelconque_a_un_noeud& a) const;
    bool operator==(const Quelconque_a_un_noeud& a) const
    {
      // The component number counts, so components 1 and 2 of POSITION_GEOMETRIQUE at the same
      // node stay two distinct records even under one name.
      return quelc == a.quelc && num_ordre == a.num_ordre && A_un_NE::operator==(a);
    }
    bool operator<(const Quelconque_a_un_noeud& a) const { return Compare(a) < 0; }
    bool operator<=(const Quelconque_a_un_noeud& a) const { return Compare(a) <= 0; }
    bool operator>(const Quelconque_a_un_noeud& a) const { return Compare(a) > 0; }
    bool operator>=(const Quelconque_a_un_noeud& a) const { return Compare(a) >= 0; }
    void Affiche() const;

    friend std::istream& operator>>(std::istream& ent, Quelconque_a_un_noeud& a);
    friend std::ostream& operator<<(std::ostream& sort, const Quelconque_a_un_noeud& a);

   private:
    TypeQuelconque_enum_etendu quelc;
    int num_ordre;
  };

  // An integration point of an element.
  class A_un_E : public A_un_NE
  {
   public:
    // absolu starts at 1, the global frame, the same choice as the builder's default answer; the
    // point number 0 only stands until a real one is given.
    A_un_E() : A_un_NE(), num_pti(0), absolu(1) {}
    // The point number and the frame flag are both int and side by side, so swapping them
    // compiles. (3, 0, ...) means point 3 in the local frame.
    A_un_E(int pti, int abs, const std::string& re, const std::string& mail, const std::string& var)
        : A_un_NE(re, mail, var), num_pti(pti), absolu(abs) {}

    int& NBpti() { return num_pti; }
    int NBpti_const() const { return num_pti; }
    int& Absolue() { return absolu; }
    int Absolue_const() const { return absolu; }

    // Gives the element part of a more derived record, that is the point and frame on top of the
    // A_un_NE fields; like PointeurClass, it points into the record.
    A_un_E* PointeurClass_E() { return this; }
    const A_un_E* PointeurClass_E_const() const { return this; }

    int Compare(const A_un_E& a) const;
    bool operator==(const A_un_E& a) const
    {
      // The frame flag is compared as a plain number, not as true or false: 1 and 2 both stand for
      // the global frame, yet two records holding them are not equal.
      return num_pti == a.num_pti && absolu == a.absolu && A_un_NE::operator==(a);
    }
    bool operator<(const A_un_E& a) const { return Compare(a) < 0; }
    bool operator<=(const A_un_E& a) const { return Compare(a) <= 0; }
    bool operator>(const A_un_E& a) const { return Compare(a) > 0; }
    bool operator>=(const A_un_E& a) const { return Compare(a) >= 0; }
    void Affiche() const;

   protected:
    int num_pti;
    int absolu;  // non-zero: global frame
  };

  // A degree of freedom at an integration point, at a time instant.
  class Ddl_a_un_element : public A_un_E
  {
   public:
    Ddl_a_un_element() : A_un_E(), enu(NU_DDL, "-"), temps(TEMPS_0) {}
    // The instant comes before the two integers. An int does not convert to Enum_dure by itself,
    // so exchanging the time with the point number is refused by the compiler.
    Ddl_a_un_element(const Ddl_enum_etendu& e, Enum_dure t, int pti, int abs, const std::string& re,
                     const std::string& mail, const std::string& var)
        : A_un_E(pti, abs, re, mail, var), enu(e), temps(t) {}

    Ddl_enum_etendu& Enu() { return enu; }
    const Ddl_enum_etendu& Enu_const() const { return enu; }
    Enum_dure Temps() const { return static_cast<Enum_dure>(temps); }
    Enum_dure Temps_const() const { return static_cast<Enum_dure>(temps); }

    int Compare(const Ddl_a_un_element& a) const;
    bool operator==(const Ddl_a_un_element& a) const
    {
      // Each level compares its own fields, then hands over to its base: here quantity and time,
      // then point and frame in A_un_E, then reference and name in A_un_NE. A new field has to be
      // added at its own level.
      return enu == a.enu && temps == a.temps && A_un_E::operator==(a);
    }
    bool operator<(const Ddl_a_un_element& a) const { return Compare(a) < 0; }
    bool operator<=(const Ddl_a_un_element& a) const { return Compare(a) <= 0; }
    bool operator>(const Ddl_a_un_element& a) const { return Compare(a) > 0; }
    bool operator>=(const Ddl_a_un_element& a) const { return Compare(a) >= 0; }
    void Affiche() const;

    friend std::istream& operator>>(std::istream& ent, Ddl_a_un_element& a);
    friend std::ostream& operator<<(std::ostream& sort, const Ddl_a_un_element& a);

   private:
    Ddl_enum_etendu enu;
    int temps;  // an Enum_dure
  };

  // One scalar of a typed quantity at an integration point.
  class TypeQuelconque_a_un_element : public A_un_E
  {
   public:
    TypeQuelconque_a_un_element() : A_un_E(), quelc(RIEN_TYPEQUELCONQUE, "-"), num_ordre(0) {}
    // Three integers follow the quantity: component, point, frame. (q, 2, 4, 1, ...) is component
    // 2 of q at point 4 in the global frame.
    TypeQuelconque_a_un_element(const TypeQuelconque_enum_etendu& q, int num, int pti, int abs,
                                const std::string& re, const std::string& mail, const std::string& var)
        : A_un_E(pti, abs, re, mail, var), quelc(q), num_ordre(num) {}

    TypeQuelconque_enum_etendu& Quelc() { return quelc; }
    const TypeQuelconque_enum_etendu& Quelc_const() const { return quelc; }
    int& Num_ordre() { return num_ordre; }
    int Num_ordre_const() const { return num_ordre; }

    // Lets code written for the common quantity record handle the four concrete kinds (two for
    // elements, one for faces, one for edges) alike.
    TypeQuelconque_a_un_element* PointeurClass_Quelc() { return this; }
    const TypeQuelconque_a_un_element* PointeurClass_Quelc_const() const { return this; }

    // Hides A_un_E::Compare for this type. The two classes that derive from it directly without
    // new fields inherit this version, together with the operators built on it.
    int Compare(const TypeQuelconque_a_un_element& a) const;
    bool operator==(const TypeQuelconque_a_un_element& a) const
    {
      return quelc == a.quelc && num_ordre == a.num_ordre && A_un_E::operator==(a);
    }
    bool operator<(const TypeQuelconque_a_un_element& a) const { return Compare(a) < 0; }
    bool operator<=(const TypeQuelconque_a_un_element& a) const { return Compare(a) <= 0; }
    bool operator>(const TypeQuelconque_a_un_element& a) const { return Compare(a) > 0; }
    bool operator>=(const TypeQuelconque_a_un_element& a) const { return Compare(a) >= 0; }

    // Reads the element part and the quantity part; `tag` ends the messages of the caller.
    void LitPartieQuelc(std::istream& ent);
    void EcritPartieQuelc(std::ostream& sort) const;

   protected:
    TypeQuelconque_enum_etendu quelc;
    int num_ordre;
  };

  // Adds no field: it is a separate type so that these variables have their own list and their own
  // text form through the stream operators. The builder creates it for the answer elp.
  class TypeParticulier_a_un_element : public TypeQuelconque_a_un_element
  {
   public:
    using TypeQuelconque_a_un_element::TypeQuelconque_a_un_element;
    void Affiche() const;
    friend std::istream& operator>>(std::istream& ent, TypeParticulier_a_un_element& a);
    friend std::ostream& operator<<(std::ostream& sort, const TypeParticulier_a_un_element& a);
  };

  // Same fields as TypeParticulier_a_un_element, but a distinct type, so neither converts to the
  // other and each goes to its own list. The builder creates it for the answer elt.
  class TypeEvoluee_a_un_element : public TypeQuelconque_a_un_element
  {
   public:
    using TypeQuelconque_a_un_element::TypeQuelconque_a_un_element;
    void Affiche() const;
    friend std::istream& operator>>(std::istream& ent, TypeEvoluee_a_un_element& a);
    friend std::ostream& operator<<(std::ostream& sort, const TypeEvoluee_a_un_element& a);
  };

  // A quantity at an integration point of a face or an edge of an element.
  class TypeQuelconque_a_Face_arete : public TypeQuelconque_a_un_element
  {
   public:
    TypeQuelconque_a_Face_arete() : TypeQuelconque_a_un_element(), num_FA(0) {}
    // The face or edge number comes first, ahead of the quantity, while the other integers follow
    // it. (2, q, 3, 1, 0, ...) is face or edge 2, component 3, point 1, local frame.
    TypeQuelconque_a_Face_arete(int fa, const TypeQuelconque_enum_etendu& q, int num, int pti, int abs,
                                const std::string& re, const std::string& mail, const std::string& var)
        : TypeQuelconque_a_un_element(q, num, pti, abs, re, mail, var), num_FA(fa) {}

    int& Num_FA() { return num_FA; }
    int Num_FA_const() const { return num_FA; }

    TypeQuelconque_a_Face_arete* PointClass_QuelcFA() { return this; }
    const TypeQuelconque_a_Face_arete* PointClass_QuelcFA_const() const { return this; }

    int Compare(const TypeQuelconque_a_Face_arete& a) const;
    bool operator==(const TypeQuelconque_a_Face_arete& a) const
    {
      // The face or edge number is tested first, then the whole element record, so the same
      // quantity on faces 1 and 2 of an element gives two records.
      return num_FA == a.num_FA && TypeQuelconque_a_un_element::operator==(a);
    }
    bool operator<(const TypeQuelconque_a_Face_arete& a) const { return Compare(a) < 0; }
    bool operator<=(const TypeQuelconque_a_Face_arete& a) const { return Compare(a) <= 0; }
    bool operator>(const TypeQuelconque_a_Face_arete& a) const { return Compare(a) > 0; }
    bool operator>=(const TypeQuelconque_a_Face_arete& a) const { return Compare(a) >= 0; }

    void LitPartieFA(std::istream& ent);
    void EcritPartieFA(std::ostream& sort) const;

   protected:
    // Numbered relative to the element, as the builder asks for it; whether it counts faces or
    // edges depends on the derived type that holds it.
    int num_FA;
  };

  // num_FA is a face number here. The constructors are inherited, so the argument order is that of
  // TypeQuelconque_a_Face_arete.
  class TypeQuelc_face_a_un_element : public TypeQuelconque_a_Face_arete
  {
   public:
    using TypeQuelconque_a_Face_arete::TypeQuelconque_a_Face_arete;
    void Affiche() const;
    friend std::istream& operator>>(std::istream& ent, TypeQuelc_face_a_un_element& a);
    friend std::ostream& operator<<(std::ostream& sort, const TypeQuelc_face_a_un_element& a);
  };

  // num_FA is an edge number here. Being a type of its own keeps an edge variable from being
  // stored in the face list by mistake, although the fields are identical.
  class TypeQuelc_arete_a_un_element : public TypeQuelconque_a_Face_arete
  {
   public:
    using TypeQuelconque_a_Face_arete::TypeQuelconque_a_Face_arete;
    void Affiche() const;
    friend std::istream& operator>>(std::istream& ent, TypeQuelc_arete_a_un_element& a);
    friend std::ostream& operator<<(std::ostream& sort, const TypeQuelc_arete_a_un_element& a);
  };

  // One component of another global quantity (a relay).
  class TypeQuelc_Une_composante_Grandeur_globale
  {
   public:
    TypeQuelc_Une_composante_Grandeur_globale() : var() {}
    // Takes the user's name first, then the quantity it relays; both are strings, so a swap
    // compiles. There is no mesh or reference, since the source is already a global quantity.
    TypeQuelc_Une_composante_Grandeur_globale(const std::string& nom, const std::string& glob, int indice)
    {
      var.nom1 = nom;
      var.nom2 = glob;
      var.n = indice;
    }
    TypeQuelc_Une_composante_Grandeur_globale(const TypeQuelc_Une_composante_Grandeur_globale&) = default;
    TypeQuelc_Une_composante_Grandeur_globale& operator=(const TypeQuelc_Une_composante_Grandeur_globale&) =
        default;
    virtual ~TypeQuelc_Une_composante_Grandeur_globale() = default;

    std::string& Nom_var() { return var.nom1; }
    const std::string& Nom_var_const() const { return var.nom1; }
    std::string& Nom_grandeur_globale() { return var.nom2; }
    const std::string& Nom_grandeur_globale_const() const { return var.nom2; }
    int& Indice() { return var.n; }
    int Indice_const() const { return var.n; }
    void Affiche() const;

    friend std::istream& operator>>(std::istream& ent, TypeQuelc_Une_composante_Grandeur_globale& a);
    friend std::ostream& operator<<(std::ostream& sort, const TypeQuelc_Une_composante_Grandeur_globale& a);

   private:
    // nom1 is the user variable, nom2 the global quantity read and n the component; the accessors
    // give these generic fields their meaning.
    Deux_String_un_entier var;
  };

  // ---- the store ---------------------------------------------------------------------------

  VariablesExporter() = default;
  // A member by member copy. It takes initiaConteneurQuelconque along with the container lists, so
  // a copy of a store already prepared counts as prepared too.
  VariablesExporter(const VariablesExporter&) = default;
  VariablesExporter& operator=(const VariablesExporter&) = default;
  ~VariablesExporter() = default;

  // Reads the constants block then the variables block, each when the current record opens it.
  void LectureVariablesExporter(UtilLecture* entreePrinc);
  void LecConstantesUtilisateur(UtilLecture& entreePrinc);
  void LecVariablesUtilisateur(UtilLecture& entreePrinc);

  // True when no variable read so far bears the name; otherwise prints the duplicate and,
  // when arret, stops the run.
  bool VerifNomVariable(const std::string& nom, bool arret) const;

  // Publication in the global quantities: constants (a repeated name keeps the later
  // value), then variables, each with the value 0.
  void InsertConstVarUtilisateur_dans_globale();
  void InsertConstUtilisateur_dans_globale();
  void Insert_VarUtilisateur_dans_globale();
  // One scalar variable whose identifier follows the time instant of the quantity id.
  void InsertCompGrandeurQuelc(const std::string& nom, const TypeQuelconque_enum_etendu& id);
  // Every node and element variable names a reference of exactly one node or element.
  bool Complet_VariablesExporter(const LesReferences& lesRef);
  // Value containers of the element quantities, and node quantities that the algorithm
  // places at nodes (listeVecGlob) attached to the nodes of the node variables; once only.
  void InitialisationConteneursQuelconques(LesMaillages& lesMail, const List_io<TypeQuelconque>& listeVecGlob,
                                           const LesReferences& lesRef);
  // Refreshes the published value of every node and element variable.
  void RenseigneVarUtilisateur(LesMaillages& lesMail, const LesReferences& lesRef);
  // Block of new values for existing global quantities, when the current record opens it.
  void MiseAjourConstantesUtilisateur(UtilLecture& entreePrinc);
  void Affiche() const;
  // Nothing of the store goes into the restart file nor into the XML schema.
  void Lecture_base_info(std::istream& ent, int cas);
  void SchemaXML_VariablesExporters(UtilLecture* entreePrinc, Enum_IO_XML enu);

  // ---- interactive definition (command-file builder)
  // Console dialogue writing into the new command file its head and, on request, a block of
  // user constants then a block of user variables (each variable defined is also kept here,
  // so that later names are compared with it).
  void Info_commande_VariablesExporters(UtilLecture* entreePrinc);
  // Also writes the head of the command file, even when no constant is wanted, so it has to run
  // before the variables dialogue.
  void Info_commande_ConstantesUtilisateur(UtilLecture* entreePrinc);
  void Info_commande_VariablesUtilisateur(UtilLecture* entreePrinc);
  // A new variable name, with the prefix V__ (VR_ for a relay) and not used yet; empty when
  // the console input ended before a name was given.
  std::string Lect_interactive_nom_var();
  std::string Lect_interactive_nom_var_relais();

  // Accessors.
  const std::list<TypeQuelconque>& Constantes() const { return li_Q; }
  // Runs parallel to Constantes(): a name belongs to the value at the same position, so both lists
  // are walked together.
  const std::list<std::string>& Noms_constantes() const { return li_nom; }
  // These accessors return the live lists, not snapshots: a variable added later shows up through
  // a reference obtained earlier.
  const List_io<Ddl_a_un_noeud>& List_noeud_ddl() const { return list_noeud_type_ddl; }
  const List_io<Ddl_etendu_a_un_noeud>& List_noeud_ddl_etendu() const { return list_noeud_type_ddlEtendu; }
  const List_io<Quelconque_a_un_noeud>& List_noeud_type_quelconque() const { return list_noeud_type_quelconque; }
  const List_io<Ddl_a_un_element>& List_element_ddl() const { return list_element_type_ddl; }
  const List_io<TypeParticulier_a_un_element>& List_element_particulier() const { return list_element_type_particulier; }
  const List_io<TypeEvoluee_a_un_element>& List_element_evoluee() const { return list_element_type_evoluee; }
  const List_io<TypeQuelc_face_a_un_element>& List_face_quelconque() const { return list_face_element_type_quelc; }
  const List_io<TypeQuelc_arete_a_un_element>& List_arete_quelconque() const { return list_arete_element_type_quelc; }
  const List_io<TypeQuelc_Une_composante_Grandeur_globale>& List_composante_globale() const
  {
    return list_var_glob_sur_grandeur_globale;
  }

 private:
  // Asks a name until one is new; prefixe: V__ or VR_.
  std::string Lect_interactive_nom(const std::string& prefixe);

  // The value and its name are in two lists, so whatever adds or removes a constant has to change
  // li_Q and li_nom at the same place.
  std::list<TypeQuelconque> li_Q;    // constants
  std::list<std::string> li_nom;     // their names
  List_io<Ddl_a_un_noeud> list_noeud_type_ddl;
  List_io<Ddl_etendu_a_un_noeud> list_noeud_type_ddlEtendu;
  List_io<Quelconque_a_un_noeud> list_noeud_type_quelconque;
  List_io<Ddl_a_un_element> list_element_type_ddl;
  List_io<TypeParticulier_a_un_element> list_element_type_particulier;
  // Value containers that go with the records of list_element_type_particulier. The console
  // dialogue adds to the record list alone, so this one does not grow with it; the same holds for
  // the three other lists of TypeQuelconque below.
  List_io<TypeQuelconque> list_quelc_element_type_particulier;
  List_io<TypeEvoluee_a_un_element> list_element_type_evoluee;
  List_io<TypeQuelconque> list_quelc_element_type_evoluee;
  List_io<TypeQuelc_face_a_un_element> list_face_element_type_quelc;
  List_io<TypeQuelconque> list_quelc_face_element_type_quelc;
  List_io<TypeQuelc_arete_a_un_element> list_arete_element_type_quelc;
  List_io<TypeQuelconque> list_quelc_arete_element_type_quelc;
  int initiaConteneurQuelconque = 0;  // 1 once the value containers are prepared
  // Relays are apart from the node and element lists because they have no reference to check nor
  // mesh to search; their names carry VR_ instead of V__.
  List_io<TypeQuelc_Une_composante_Grandeur_globale> list_var_glob_sur_grandeur_globale;
};

// The static type picks the operator. TypeQuelconque_a_un_element and TypeQuelconque_a_Face_arete
// have none of their own, so printing through a reference to one of them falls back on the A_un_E
// version, without the quantity.
std::ostream& operator<<(std::ostream& sort, const VariablesExporter::A_un_NE& a);
std::ostream& operator<<(std::ostream& sort, const VariablesExporter::A_un_E& a);
std::istream& operator>>(std::istream& ent, VariablesExporter::A_un_NE& a);
std::istream& operator>>(std::istream& ent, VariablesExporter::A_un_E& a);
// The friend declarations inside the records are found only through an argument of that type;
// declaring the operators here as well makes them visible to ordinary name lookup.
std::istream& operator>>(std::istream& ent, VariablesExporter::Ddl_a_un_noeud& a);
std::ostream& operator<<(std::ostream& sort, const VariablesExporter::Ddl_a_un_noeud& a);
std::istream& operator>>(std::istream& ent, VariablesExporter::Ddl_etendu_a_un_noeud& a);
std::ostream& operator<<(std::ostream& sort, const VariablesExporter::Ddl_etendu_a_un_noeud& a);
std::istream& operator>>(std::istream& ent, VariablesExporter::Quelconque_a_un_noeud& a);
std::ostream& operator<<(std::ostream& sort, const VariablesExporter::Quelconque_a_un_noeud& a);
std::istream& operator>>(std::istream& ent, VariablesExporter::Ddl_a_un_element& a);
std::ostream& operator<<(std::ostream& sort, const VariablesExporter::Ddl_a_un_element& a);
std::istream& operator>>(std::istream& ent, VariablesExporter::TypeParticulier_a_un_element& a);
std::ostream& operator<<(std::ostream& sort, const VariablesExporter::TypeParticulier_a_un_element& a);
std::istream& operator>>(std::istream& ent, VariablesExporter::TypeEvoluee_a_un_element& a);
std::ostream& operator<<(std::ostream& sort, const VariablesExporter::TypeEvoluee_a_un_element& a);
std::istream& operator>>(std::istream& ent, VariablesExporter::TypeQuelc_face_a_un_element& a);
std::ostream& operator<<(std::ostream& sort, const VariablesExporter::TypeQuelc_face_a_un_element& a);
std::istream& operator>>(std::istream& ent, VariablesExporter::TypeQuelc_arete_a_un_element& a);
std::ostream& operator<<(std::ostream& sort, const VariablesExporter::TypeQuelc_arete_a_un_element& a);
std::istream& operator>>(std::istream& ent, VariablesExporter::TypeQuelc_Une_composante_Grandeur_globale& a);
std::ostream& operator<<(std::ostream& sort, const VariablesExporter::TypeQuelc_Une_composante_Grandeur_globale& a);

#endif
